/*
 * Offers a few attack props for a limited time and passes exactly one choice on to the level
 * controller. ShowKickList resets the countdown and fills the cells from DrawOffer; after that
 * either a cell's selectCb or the countdown in Update leads to SendPlaySettlementAni. The isSended
 * flag joins the two paths, so whichever comes second sends nothing, while isAd holds the
 * countdown. DefaultProp and SendDefaultChoice are static and make a choice without any list or
 * its flags.
 */
#include "screens/GamePropsInnerUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/rows/DRGameProp.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/DataTableComponent.h"
#include "screens/GamePropItem.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
const Framework::DataTable<DRGameProp>* PropTable()
{
    const auto* tables = UIExtension::FindService(GameEntry::DataTable);
    return tables ? tables->GetDataTable<DRGameProp>() : nullptr;
}

// Takes one id out of `from` at a uniform random place.
int DrawOne(std::vector<int>& from, Engine::Random& random)
{
    // The list must not be empty, as an element is read and erased without a check; the callers
    // test for that.
    const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())));
    const int id = from[at];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
    return id;
}
}  // namespace

void GamePropsInnerUI::VisitFields(Engine::FieldVisitor& v)
{
    InnerForm::VisitFields(v);
    v.Field("grid", grid);
    v.Field("temp", temp);
    v.Field("process", process);
}

void GamePropsInnerUI::OnInit(const UserData& userData)
{
    InnerForm::OnInit(userData);
    slotList.Init(temp.Get(), grid.Get(), true);
    m_SlotsReady = true;
}

std::vector<int> GamePropsInnerUI::DrawOffer(const std::vector<int>& props,
                                             const std::function<bool(int)>& owned, int lastUsed,
                                             Engine::Random& random)
{
    // Splits the ids by ownership, keeping their order. An empty `owned` function puts every id
    // among the others.
    std::vector<int> mine;
    std::vector<int> others;
    for (int id : props)
        (owned && owned(id) ? mine : others).push_back(id);

    std::vector<int> shown;
    auto pickLastUsed = [&]
    {
        // Does nothing when the last-used prop is not owned. When it is, it goes in first and
        // leaves `mine`, so a later draw cannot repeat it.
        if (auto it = std::find(mine.begin(), mine.end(), lastUsed); it != mine.end())
        {
            shown.push_back(*it);
            mine.erase(it);
        }
    };
    auto drawMine = [&](int draws)
    {
        for (int i = 0; i < draws && !mine.empty(); ++i)
            shown.push_back(DrawOne(mine, random));
    };
    // The cases set how many owned props appear before the others fill up. One owned and five
    // others give 1 + 3.
    if (mine.size() == 1)
    {
        shown.push_back(mine.front());
    }
    else if (mine.size() >= 2 && others.size() >= 2)
    {
        // With the last-used prop owned, this shows it, one more owned prop and two others: 2 + 2
        // = 4.
        pickLastUsed();
        drawMine(1);
    }
    else
    {
        // Reached with no owned prop, or with at most one other. If the last-used prop is owned
        // and enough are left, one other gives 1 + 2 + 1 = 4 and no others give 1 + 3 = 4. With
        // nothing owned both steps add nothing.
        pickLastUsed();
        drawMine(others.size() == 1 ? 2 : 3);
    }
    // Stops early when the others run out, so the result can be shorter than OfferedCount.
    while (static_cast<int>(shown.size()) < OfferedCount && !others.empty())
        shown.push_back(DrawOne(others, random));
    return shown;
}

void GamePropsInnerUI::ShowKickList()
{
    // All three values are reset on each showing; a leftover isSended or isAd would keep Update
    // from counting.
    showToggle = CountdownSeconds;
    isSended = false;
    isAd = false;
    GetSceneObject().SetActive(true);
    SetProcess(CountdownSeconds);
    RefreshUI();
}

void GamePropsInnerUI::RefreshUI()
{
    const Framework::DataTable<DRGameProp>* props = PropTable();
    const ItemProxy* items = ProxyManager::ItemProxy();
    const UserProxy* user = ProxyManager::UserProxy();
    if (!props || !items || !user)
    {
        Engine::Log::Error("GamePropsInnerUI: no attack-prop table or player state; nothing is offered.");
        return;
    }
    std::vector<int> ids;
    for (const DRGameProp* row : props->GetAllDataRows())
        ids.push_back(row->Id());
    const std::vector<int> offer = DrawOffer(
        ids, [items](int id) { return items->HasItem(id); }, user->SelectingAni(), GetWorld().GetRandom());
    if (static_cast<int>(offer.size()) < OfferedCount)
        Engine::Log::Warning(fmt::format("GamePropsInnerUI: only {0} attack props to offer.", offer.size()));
    // Covers a list that is shown before OnInit has run; the flag keeps the slots from being set
    // up twice.
    if (!m_SlotsReady)
    {
        slotList.Init(temp.Get(), grid.Get(), true);
        m_SlotsReady = true;
    }
    slotList.SetCount(static_cast<int>(offer.size()));
    const Engine::Ref<GamePropsInnerUI> self(this);
    for (std::size_t i = 0; i < offer.size(); ++i)
    {
        GamePropItem* cell = slotList.GetSlot(static_cast<int>(i));
        const DRGameProp* row = props->GetDataRow(offer[i]);
        // A cell or row that is missing is skipped, and the remaining cells are still filled.
        if (!cell || !row)
            continue;
        cell->GetSceneObject().SetName(fmt::format("Prop{0}", row->Id()));
        cell->SetInfo(*row);
        cell->selectCb = [self](int id)
        {
            if (GamePropsInnerUI* list = self.Get())
                list->OnSelect(id);
        };
        // These two hold the countdown while an ad is on screen, so it cannot run out and send the
        // first prop meanwhile.
        cell->adDisplay = [self]
        {
            if (GamePropsInnerUI* list = self.Get())
                list->isAd = true;
        };
        cell->adDismiss = [self]
        {
            if (GamePropsInnerUI* list = self.Get())
                list->isAd = false;
        };
    }
    // The front of the offer is what the countdown sends. DrawOffer puts the last-used prop there
    // if it is owned, so doing nothing repeats the previous choice.
    selectingMove = offer.empty() ? 0 : offer.front();
    // Comes after the loop because SetInfo unmarks each cell.
    if (GamePropItem* first = slotList.GetSlot(0); first && !offer.empty())
        first->Selected(true);
}

void GamePropsInnerUI::Update()
{
    if (isSended || isAd)
        return;
    showToggle -= GetWorld().GetTime().deltaTime;
    if (showToggle <= 0)
    {
        // The send must come before the flag is set here, since it returns at once when isSended
        // is true.
        SendPlaySettlementAni(selectingMove);
        isSended = true;
        SetProcess(0);
        return;
    }
    SetProcess(showToggle);
}

void GamePropsInnerUI::SetProcess(float secondsLeft)
{
    // The width follows the time left: 1.5 s of 3 gives 260 * 1.5 / 3 = 130. Time below zero
    // counts as zero, and the height is kept.
    if (Engine::RectTransform* bar = process.Get())
        bar->SetSizeDelta(
            {ProcessWidth * std::max(secondsLeft, 0.0f) / CountdownSeconds, bar->GetSizeDelta().y});
}

void GamePropsInnerUI::OnSelect(int id)
{
    selectingMove = id;
    // Unmarks every cell, including the first one marked by RefreshUI; the tapped cell marks
    // itself after this callback returns.
    for (int i = 0; i < slotList.Count; ++i)
        if (GamePropItem* cell = slotList.GetSlot(i))
            cell->Selected(false);
    SendPlaySettlementAni(id);
    // Stored even when the countdown has already sent another prop, so the next offer can lead
    // with this one.
    if (UserProxy* user = ProxyManager::UserProxy())
        user->SetSelectingAni(id);
}

void GamePropsInnerUI::SendPlaySettlementAni(int id)
{
    if (isSended)
        return;
    // Set before the lookups, so a send that fails is not tried again; the list hides in either
    // case.
    isSended = true;
    const Framework::DataTable<DRGameProp>* props = PropTable();
    const DRGameProp* row = props ? props->GetDataRow(id) : nullptr;
    PlayerManager* level = PlayerManager::Instance();
    if (!row || !level)
        Engine::Log::Error(
            fmt::format("GamePropsInnerUI: no {0} to send attack prop {1} to; the level end waits.",
                        level ? "prop row" : "level", id));
    else
        level->SelectGameProp(*row);
    GetSceneObject().SetActive(false);
}

const DRGameProp* GamePropsInnerUI::DefaultProp()
{
    const Framework::DataTable<DRGameProp>* props = PropTable();
    const ItemProxy* items = ProxyManager::ItemProxy();
    const UserProxy* user = ProxyManager::UserProxy();
    if (!props || !items)
        return nullptr;
    // The last-used prop counts only if it is still owned and still has a row; otherwise the
    // search below takes over.
    if (user && items->HasItem(user->SelectingAni()))
        if (const DRGameProp* last = props->GetDataRow(user->SelectingAni()))
            return last;
    return props->GetDataRow([items](const DRGameProp& row) { return items->HasItem(row.Id()); });
}

void GamePropsInnerUI::SendDefaultChoice()
{
    // Neither reads nor sets isSended, so the once-per-list rule does not cover calls made here.
    PlayerManager* level = PlayerManager::Instance();
    const DRGameProp* prop = DefaultProp();
    if (!level || !prop)
    {
        Engine::Log::Error(
            level ? "GamePropsInnerUI: the player owns no attack prop to send; the level end waits"
                  : "GamePropsInnerUI: no level to send the attack prop to");
        return;
    }
    level->SelectGameProp(*prop);
}

}  // namespace Mirova

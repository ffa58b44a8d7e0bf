// ScratchCardUI: dealing the card, the unlock by ad, the reveal and the reward.
#include "rewards/ScratchCardUI.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScratchCover.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "rewards/ScratchCell.h"
#include "rewards/ScratchGuideHand.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "state/StateLookups.h"
#include "ui/SpriteAtlasManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
// The preview line, "scratch {0}x" in English.
constexpr const char* kPreviewKey = "2771";
}  // namespace

// Deals a scratch card, unlocks it by an ad and pays a reward once enough of the cover is gone.
// OnOpen fixes both the card and the reward, so the later steps only reveal what is already
// decided. From there control passes through callbacks: the ad's completion turns the cover's
// scratching on, the cover reports progress to OnScratchProgress, and that starts RevealRoutine.
// canOperation and drawFinish let the unlock and the reveal each happen once per opening.
const std::vector<std::string>& ScratchCardUI::Items()
{
    static const std::vector<std::string> items{"bag", "clothes", "glasses", "shoes", "trousers"};
    return items;
}

ScratchCardUI::Card ScratchCardUI::DealCard(const std::vector<std::string>& items,
                                            const CUtility::Math::RandomRange& range)
{
    constexpr int kOthers = CellCount - WinningCopies;
    constexpr int kMostOfAnOther = WinningCopies - 1;
    Card card;
    // Six places with at most two of each other name need three other names.
    if (items.size() < 4)
        return card;
    // The size check above guarantees a value here, so the optional can be dereferenced.
    card.winning = *CUtility::Math::RandomFromList(items, range);
    card.iconNames.assign(WinningCopies, card.winning);
    std::vector<std::string> others;
    // Copies are counted by name, so the names in items must differ; repeated ones would leave
    // fewer other names than the size check assumes.
    for (const std::string& name : items)
        if (name != card.winning)
            others.push_back(name);
    std::map<std::string, int> counted;
    for (int placed = 0; placed < kOthers;)
    {
        const std::string name = *CUtility::Math::RandomFromList(others, range);
        int& count = counted[name];
        // A name already used twice is drawn again without advancing placed. With four other names
        // there is room for 8 and only 6 are needed, so a free name is left until the loop ends.
        if (count >= kMostOfAnOther)
            continue;
        ++count;
        ++placed;
    }
    // A name that was not drawn counts 0 and adds nothing. Counts of 2, 1, 2 and 1 add six names
    // to the three winning ones, which makes nine.
    for (const std::string& name : others)
        card.iconNames.insert(card.iconNames.end(), static_cast<std::size_t>(counted[name]), name);
    // Until here equal names lie side by side with the winning ones first, so the grid order comes
    // from this shuffle alone.
    CUtility::Math::ShuffleList(card.iconNames, range);
    return card;
}

ScratchCardUI::ScratchCardUI()
{
    RegisterClick("OnUnlock", [this] { OnUnlock(); });
}

void ScratchCardUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("maskImage", maskImage);
    v.Field("layout", layout);
    v.Field("cell", cell);
    v.Field("btnUnlock", btnUnlock);
    v.Field("unlockGo", unlockGo);
    v.Field("previewText", previewText);
    v.Field("previewImg", previewImg);
    v.Field("rewardText", rewardText);
    v.Field("rewardImg", rewardImg);
    v.Field("scratchGuideHand", scratchGuideHand);
    v.Field("scratchGuidePosition", scratchGuidePosition);
    v.Field("fillCondition", fillCondition);
}

void ScratchCardUI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    slotList.Init(cell.Get(), layout.Get(), false);
    if (Engine::Image* cover = maskImage.Get())
        scratchCard.Reset(cover->GetSceneObject().GetComponent<Engine::ScratchCover>());
    // The listener is added here and not in OnOpen, so that reopening the form does not add
    // another one.
    if (Engine::ScratchCover* cover = scratchCard.Get())
        cover->onErased.AddListener(
            Engine::Delegate<void(float)>::Bind(this, &ScratchCardUI::OnScratchProgress));
    else
        Engine::Log::Warning(
            "ScratchCardUI: the cover (maskImage) has no ScratchCover; the card cannot be scratched.");
    rewardList.clear();
    if (const auto* rows = StateLookups::Table<DRRewardRnd>("ScratchCardUI"))
        rewardList = rows->GetDataRows([](const DRRewardRnd& row) { return row.Type == RewardType; });
}

void ScratchCardUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // OnScratchProgress hides the cover at the end of a card, so it has to be shown again for the
    // next one.
    if (Engine::Image* cover = maskImage.Get())
        cover->GetSceneObject().SetActive(true);
    // Scratching stays off until OnUnlock's ad callback turns it on.
    if (Engine::ScratchCover* cover = scratchCard.Get())
        cover->SetOperation(false);
    slotList.SetCount(CellCount);
    if (Engine::SceneObject* panel = unlockGo.Get())
        panel->SetActive(true);
    if (ScratchGuideHand* hand = scratchGuideHand.Get())
        hand->Hide();
    // Both must be reset at each opening: a leftover canOperation would make the ad callback
    // return early, and a leftover drawFinish would block the reveal.
    drawFinish = canOperation = false;

    m_Card = DealCard(Items());
    SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();
    for (int i = 0; i < CellCount; ++i)
    {
        ScratchCell* slot = slotList.GetSlot(i);
        // An empty card, dealt when there are too few names, leaves the cells as they are.
        if (!slot || i >= static_cast<int>(m_Card.iconNames.size()))
            continue;
        const std::string& name = m_Card.iconNames[static_cast<std::size_t>(i)];
        if (Engine::Image* icon = slot->Icon())
            atlases.SetSprite(*icon, AtlasID::Scratch, name);
        // RevealRoutine picks the cells to light by this flag, so it is set for every dealt cell,
        // including those that do not win.
        slot->Selected = name == m_Card.winning;
        if (Engine::Image* highlight = slot->Highlight())
            highlight->GetSceneObject().SetActive(false);
    }

    // The row is drawn before any scratching, so the amount and icon shown here match what
    // RevealRoutine pays. An empty list gives no value, which becomes a null reward.
    const std::optional<const DRRewardRnd*> drawn = CUtility::Math::RandomFromList(rewardList);
    reward = drawn ? *drawn : nullptr;
    if (!reward)
        Engine::Log::Warning("ScratchCardUI: the reward table has no rows of type 4; the card pays nothing.");
    if (Engine::Text* text = rewardText.Get())
        text->SetText(reward ? fmt::format("{0}", reward->Num) : std::string());
    // Without a reward the image keeps its current sprite, while the text above is emptied.
    if (Engine::Image* image = rewardImg.Get(); image && reward)
    {
        const auto* items = StateLookups::Table<DRItem>("ScratchCardUI");
        if (const DRItem* item = items ? items->GetDataRow(reward->ItemId) : nullptr)
            atlases.SetSprite(*image, AtlasID::NewReward, item->IconName);
    }
    if (Engine::Text* text = previewText.Get())
    {
        const Framework::LocalizationComponent* dictionary =
            UIExtension::FindService(GameEntry::Localization);
        text->SetText(dictionary ? dictionary->GetString(kPreviewKey, WinningCopies) : std::string());
    }
    if (Engine::Image* image = previewImg.Get())
        atlases.SetSprite(*image, AtlasID::Scratch, m_Card.winning);
}

void ScratchCardUI::OnUnlock()
{
    // The ad may end after the form is gone, so the callback holds a reference and not a plain
    // this.
    Engine::Ref<ScratchCardUI> self(this);
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_open_scratch_R, {}, {}, {},
                                [self](const std::string&, const AdReward&)
                                {
                                    ScratchCardUI* form = self.Get();
                                    // If two ads were started, the second to finish finds
                                    // canOperation set and changes nothing.
                                    if (!form || form->canOperation)
                                        return;
                                    Engine::Log::Info("获取刮刮卡权限！！");
                                    if (Engine::SceneObject* panel = form->unlockGo.Get())
                                        panel->SetActive(false);
                                    form->canOperation = true;
                                    if (Engine::ScratchCover* cover = form->scratchCard.Get())
                                        cover->SetOperation(true);
                                    ScratchGuideHand* hand = form->scratchGuideHand.Get();
                                    Engine::SceneObject* at = form->scratchGuidePosition.Get();
                                    if (hand && at)
                                        hand->Show(at->GetTransform().GetLocalPosition());
                                });
}

void ScratchCardUI::OnScratchProgress(float fraction)
{
    // Stands before the early return below, so the hand is hidden even by a report that does not
    // finish the card.
    if (fraction >= HideGuideFraction)
        if (ScratchGuideHand* hand = scratchGuideHand.Get())
            hand->Hide();
    // With fillCondition at 0.8, a report of 0.79 returns here, 0.81 starts the reveal, and a
    // later 0.85 is stopped by drawFinish.
    if (fraction < fillCondition || drawFinish)
        return;
    // Set before the cover is touched, so a further progress report cannot start a second reveal.
    drawFinish = true;
    if (Engine::Image* cover = maskImage.Get())
        cover->GetSceneObject().SetActive(false);
    if (Engine::ScratchCover* cover = scratchCard.Get())
        cover->SetOperation(false);
    GetWorld().GetRoutines().StartRoutine(*this, RevealRoutine());
}

Engine::Routine ScratchCardUI::RevealRoutine()
{
    // Goes in grid order and waits only after winning cells. The three light up at 0, 0.3 and 0.6
    // s, and the dialog follows at about 0.6 + 0.3 + 0.5 = 1.4 s.
    for (int i = 0; i < slotList.Count; ++i)
    {
        ScratchCell* slot = slotList.GetSlot(i);
        if (!slot || !slot->Selected)
            continue;
        if (Engine::Image* highlight = slot->Highlight())
        {
            highlight->GetSceneObject().SetActive(true);
            // The highlight starts transparent so that the fade to 1 is visible.
            highlight->SetAlpha(0);
            Engine::Tweens::Fade(*highlight, 1.0f, HighlightFadeSeconds)->SetUpdate(true);
        }
        co_await Engine::WaitForSeconds(HighlightGapSeconds);
    }
    co_await Engine::WaitForSeconds(RewardDelaySeconds);
    // A null reward ends the routine without a dialog, after the highlights have played.
    if (reward)
        MessageManager::Instance().GeneralRewardDialog(reward->ItemId, reward->Num, true, {}, {}, true);
}

void ScratchCardUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Restores the erased cover on closing, so the next opening starts with a whole one.
    if (Engine::ScratchCover* cover = scratchCard.Get())
        cover->ResetScratchCard();
}

}  // namespace Mirova

// TreasureChest9UI: the free picks, the ad refills and the best reward.
#include "rewards/TreasureChest9UI.h"

#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRRewardRnd.h"
#include "data/rows/DRShop.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "rewards/Chest9UI.h"
#include "rewards/RandomReward.h"
#include "rewards/RewardForms.h"
#include "shell/Enums.h"
#include "shell/GameConstants.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/StateLookups.h"
#include "state/UserProxy.h"
#include "ui/SpriteAtlasManager.h"
#include "util/CUtilityMath.h"

namespace Mirova
{
using RewardForms::PlayerLevel;
using RewardForms::SetActive;

namespace
{
// Outfit icons live in the Clothes atlas, currencies' and props' in NewReward.
int IconAtlas(const DRItem& item)
{
    // The table stores the type as a plain number, hence the cast before comparing.
    return item.Type == static_cast<int>(ItemType::Clothes) ? AtlasID::Clothes : AtlasID::NewReward;
}
}  // namespace

TreasureChest9UI::TreasureChest9UI()
{
    RegisterClick("OnAdButtonClick", [this] { OnAdButtonClick(); });
}

void TreasureChest9UI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("closeButton", closeButton);
    v.Field("adButton", adButton);
    v.Field("bestReward", bestReward);
    v.Field("chestRoot", chestRoot);
    v.Field("luckyTime", luckyTime);
    v.Field("adTime", adTime);
}

void TreasureChest9UI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    // The list is gathered once here; OnOpen then resets these same chests at each showing.
    chestUIs = Chest9UI::ChestsUnder(chestRoot.Get());
    if (chestUIs.empty())
        Engine::Log::Warning("TreasureChest9UI: no chest under chestRoot; nothing can be opened.");
}

void TreasureChest9UI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    const int level = PlayerLevel();
    TLog::open_treasure_chest("show", level, 1);
    lookCount = 0;
    remainLuckyTime = luckyTime;
    // Drawn once per opening and kept, so the picture shown and the prize later given for item
    // 9999 are the same item.
    drBestReward = GetBestReward();
    if (Engine::Image* image = bestReward.Get(); image && drBestReward)
        SpriteAtlasManager::Instance().SetSprite(*image, IconAtlas(*drBestReward), drBestReward->IconName);
    // DrawAndRemove shrinks this list with each pick, so it has to be filled again at every
    // opening.
    rewards = RandomReward::RowsOfType(RewardType);
    for (Chest9UI* chest : chestUIs)
    {
        // The chests outlast a showing. Without this, each reopening would add another binding to
        // every chest.
        chest->onClick.RemoveAllListeners();
        chest->onClick.AddListener(
            Engine::Delegate<void(Chest9UI*)>::Bind(this, &TreasureChest9UI::OnChest9UIClick));
        chest->Flop();
    }
    SetActive(adButton, false);
    TLog::reward_click("box", level);
}

// Returns null only when the item table is missing or has no coin row, so callers must check the
// result.
const DRItem* TreasureChest9UI::GetBestReward()
{
    const auto* items = StateLookups::Table<DRItem>("TreasureChest9UI");
    if (!items)
        return nullptr;
    std::vector<int> candidates;
    // Without an item proxy nothing counts as owned, and every matching outfit stays a candidate.
    const ItemProxy* owned = ProxyManager::ItemProxy();
    if (const auto* shop = StateLookups::Table<DRShop>("TreasureChest9UI"))
        for (const DRShop* row : shop->GetDataRows(
                 [owned](const DRShop& r)
                 {
                     return r.Type == static_cast<int>(ItemType::Clothes) &&
                            r.CostType == static_cast<int>(ClothesCostType::Ad) && r.CostValue <= 1 &&
                            !(owned && owned->HasItem(r.Id()));
                 }))
            candidates.push_back(row->Id());
    // An empty candidate list, or a drawn id that has no row in the item table, falls through to
    // the coins.
    if (const auto id = CUtility::Math::RandomFromList(candidates))
        if (const DRItem* item = items->GetDataRow(*id))
            return item;
    return items->GetDataRow(ItemPropId::Coin);
}

void TreasureChest9UI::OnChest9UIClick(Chest9UI* chest)
{
    // Once the picks are used up, taps do nothing until an ad sets the count again.
    if (!chest || chest->IsFloped() || remainLuckyTime <= 0)
        return;
    // The last argument is the round of picks: 1 for the free ones, 2 after the first ad.
    TLog::open_treasure_chest("click", PlayerLevel(), lookCount + 1);
    const DRRewardRnd* row = RandomReward::DrawAndRemove(rewards);
    if (!row)
    {
        Engine::Log::Warning("TreasureChest9UI: the reward pool is used up; the chest stays closed.");
        return;
    }
    const auto* items = StateLookups::Table<DRItem>("TreasureChest9UI");
    // 9999 is a marker and not looked up in the item table; it means the item chosen in OnOpen.
    // Other rows name their item directly.
    const DRItem* prize = row->ItemId == BestRewardItemId ? drBestReward
                          : items                         ? items->GetDataRow(row->ItemId)
                                                          : nullptr;
    if (!prize)
    {
        Engine::Log::Warning(
            fmt::format("TreasureChest9UI: reward row {0} names item {1}, which is not in the item table.",
                        row->Id(), row->ItemId));
        return;
    }
    // Uses the prize's own id, because row->ItemId may be the 9999 marker. The item is added
    // before the animation starts, so the player has it even if the form closes early.
    if (ItemProxy* proxy = ProxyManager::ItemProxy())
        proxy->AddItem(prize->Id(), row->Num);
    // A count of 5 reads "$5" for cash and "+5" for anything else.
    const std::string text =
        prize->Id() == ItemPropId::Cash ? fmt::format("${0}", row->Num) : fmt::format("+{0}", row->Num);
    chest->Flop(IconAtlas(*prize), prize->IconName, text);
    --remainLuckyTime;
    // Offered only when the last pick of a round is spent. With adTime = 3 the button appears at
    // lookCount 0 and 1 but not at 2. That makes two ads, and with luckyTime = 3 nine picks in
    // all.
    SetActive(adButton, remainLuckyTime == 0 && lookCount < adTime - 1);
    chest->PlayAnimation();
}

void TreasureChest9UI::OnAdButtonClick()
{
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_box_R, {}, {}, {},
        [self = Engine::Ref<TreasureChest9UI>(this)](const std::string&, const AdReward&)
        {
            // The ad may answer after the form is gone, so the form is looked up again and the
            // reward is dropped if it no longer exists.
            if (TreasureChest9UI* form = self.Get())
            {
                // Set, not added to: the button is offered at zero picks, so none are lost.
                // Raising lookCount is what brings the ad offers to an end.
                form->remainLuckyTime = form->luckyTime;
                ++form->lookCount;
                SetActive(form->adButton, false);
            }
        });
}

}  // namespace Mirova

// TreasureChest9UITest: the alternating free picks, the chest bought by ad and the ad refill.
#include "rewards/TreasureChest9UITest.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/SettingComponent.h"
#include "rewards/Chest9UI.h"
#include "rewards/RandomReward.h"
#include "rewards/RewardForms.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
using RewardForms::PlayerLevel;
using RewardForms::SetActive;

TreasureChest9UITest::TreasureChest9UITest()
{
    RegisterClick("OnAdButtonClick", [this] { OnAdButtonClick(); });
}

void TreasureChest9UITest::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("adButton", adButton);
    v.Field("noThanksButton", noThanksButton);
    v.Field("titleImageThree", titleImageThree);
    v.Field("titleImageTwo", titleImageTwo);
    v.Field("chestRoot", chestRoot);
    v.Field("luckyTime", luckyTime);
}

void TreasureChest9UITest::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    chestUIs = Chest9UI::ChestsUnder(chestRoot.Get());
    if (chestUIs.empty())
        Engine::Log::Warning("TreasureChest9UITest: no chest under chestRoot; nothing can be opened.");
}

void TreasureChest9UITest::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    const int level = PlayerLevel();
    TLog::open_treasure_chest("show", level - 1, 1);
    Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // Without the settings service the count reads as 0, so each showing then gives three picks.
    const int shown = settings ? settings->GetInt(kTREASURE_SHOWN_TIMES, 0) : 0;
    // Even counts give three picks and odd ones two: a stored 0 gives 3, the next showing reads 1
    // and gives 2.
    remainLuckyTime = shown % 2 != 0 ? 2 : 3;
    if (settings)
    {
        // Counted and saved at opening, so closing the form without a pick still moves the
        // alternation on.
        settings->SetInt(kTREASURE_SHOWN_TIMES, shown + 1);
        settings->Save();
    }
    else
        Engine::Log::Error(
            "TreasureChest9UITest: no settings service; \"kTREASURE_SHOWN_TIMES\" is not stored.");
    SetActive(titleImageThree, remainLuckyTime == 3);
    SetActive(titleImageTwo, remainLuckyTime == 2);
    flopCount = 0;
    // Flop takes rows out of this list, so each showing starts from a full pool.
    rewards = RandomReward::RowsOfType(RewardType);
    for (Chest9UI* chest : chestUIs)
    {
        // Clears the binding of an earlier showing, so a reopened form does not handle one tap
        // twice.
        chest->onClick.RemoveAllListeners();
        chest->onClick.AddListener(
            Engine::Delegate<void(Chest9UI*)>::Bind(this, &TreasureChest9UITest::OnChest9UIClick));
        chest->Flop();
        // The last showing may have ended with the ad icons lit, and this one starts with free
        // picks.
        chest->ShowAdIcon(false);
    }
    SetActive(adButton, false);
    SetActive(noThanksButton, false);
    TLog::reward_click("box", level);
}

void TreasureChest9UITest::OnChest9UIClick(Chest9UI* chest)
{
    if (!chest || chest->IsFloped())
        return;
    TLog::open_treasure_chest("click", PlayerLevel(), 1);
    // With no free pick left, the tap asks for an ad for this one chest. The chest opens in the
    // callback, not here.
    if (remainLuckyTime <= 0)
    {
        // The chest is a plain pointer: the ad may answer after the form has closed.
        CPAdManager::ShowRewardedAD(
            AdsTuKey::walk_level_nine_box_R, {}, {}, {},
            [self = Engine::Ref<TreasureChest9UITest>(this), target = Engine::Ref<Chest9UI>(chest)](
                const std::string&, const AdReward&)
            {
                TreasureChest9UITest* form = self.Get();
                Chest9UI* picked = target.Get();
                // Checked again because the chest may have been opened between the tap and the
                // ad's answer. Opening it twice would draw a second prize.
                if (form && picked && !picked->IsFloped())
                    form->Flop(picked);
            });
    }
    else
        Flop(chest);
    // Also reached right after the last free pick: Flop takes the count from 1 to 0, and the
    // chests then show that the next one costs an ad.
    if (remainLuckyTime <= 0)
        ShowAdIcons(true);
}

// Shared by free picks and chests paid for by ad. The caller has already checked that the chest is
// closed.
void TreasureChest9UITest::Flop(Chest9UI* chest)
{
    const DRRewardRnd* row = RandomReward::DrawAndRemove(rewards);
    // Leaves before any count changes, so an empty pool does not use up a free pick.
    if (!row)
    {
        Engine::Log::Warning("TreasureChest9UITest: the reward pool is used up; the chest stays closed.");
        return;
    }
    if (ItemProxy* proxy = ProxyManager::ItemProxy())
        proxy->AddItem(row->ItemId, row->Num);
    chest->Flop(AtlasID::NewReward, row->ImageName, fmt::format("x{0}", row->Num));
    // A chest paid for by ad arrives here with 0 picks left, and the clamp keeps it at 0 instead
    // of -1. The upper bound must not be below the lower one, so luckyTime has to be 0 or more.
    remainLuckyTime = std::clamp(remainLuckyTime - 1, 0, luckyTime);
    ++flopCount;
    // flopCount includes the chests opened by ad. With nine chests the offer can still appear
    // after the eighth, but not after the ninth, when nothing is left to open.
    const bool offer = remainLuckyTime == 0 && flopCount < static_cast<int>(chestUIs.size());
    SetActive(adButton, offer);
    SetActive(noThanksButton, offer);
    chest->PlayAnimation();
}

void TreasureChest9UITest::OnAdButtonClick()
{
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_box_R, {}, {}, {},
        [self = Engine::Ref<TreasureChest9UITest>(this)](const std::string&, const AdReward&)
        {
            if (TreasureChest9UITest* form = self.Get())
            {
                // The refill is luckyTime whatever the showing began with: a showing that started
                // with two picks gets three at the default value.
                form->remainLuckyTime = form->luckyTime;
                SetActive(form->adButton, false);
                SetActive(form->noThanksButton, false);
                // Taps are free again, so the icons go out until the new picks are spent.
                form->ShowAdIcons(false);
            }
        });
}

void TreasureChest9UITest::ShowAdIcons(bool show)
{
    for (Chest9UI* chest : chestUIs)
        chest->ShowAdIcon(show);
}

}  // namespace Mirova

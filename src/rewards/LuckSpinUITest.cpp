// LuckSpinUITest: the reward spin's buttons by the spin count, the draw (the gift every fourth
// spin), the granting through the reward dialog and the gift box's opening.
#include "rewards/LuckSpinUITest.h"

#include <any>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "rewards/RandomReward.h"
#include "rewards/SpinCellTest.h"
#include "screens/GameProcess.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "state/ProxyManager.h"
#include "state/TimeUtils.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
int Level()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

// May return null. Callers then show the bare key or number instead of a translated text.
Framework::LocalizationComponent* Dictionary()
{
    return UIExtension::FindService(GameEntry::Localization);
}

// The signed turn from `from` to `to` in (-180, 180].
float DeltaAngle(float from, float to)
{
    // The remainder lies between -360 and 360, and one correction brings it into range. From 350
    // to 10 it is -340, which becomes 20, the short way across zero.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d <= -180)
        d += 360;
    return d;
}
}  // namespace

LuckSpinUITest::LuckSpinUITest()
{
    RegisterClick("OnClickSpinFree", [this] { OnClickSpinFree(); });
    RegisterClick("OnClickSpin", [this] { OnClickSpin(); });
    RegisterClick("OnClickClose", [this] { OnClickClose(); });
}

void LuckSpinUITest::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("SpinCells", SpinCells);
    v.Field("BottomSpinButton", BottomSpinButton);
    v.Field("FreeButton", FreeButton);
    v.Field("NoThanksButton", NoThanksButton);
    v.Field("rotateTrans", rotateTrans);
    v.Field("cursor", cursor);
    v.Field("timesText", timesText);
    v.Field("gameProcess", gameProcess);
    v.Field("giftAnimationGO", giftAnimationGO);
    v.Field("giftAnimation", giftAnimation);
}

void LuckSpinUITest::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    const bool* fromMain = std::any_cast<bool>(&userData);
    // Empty user data is accepted silently as not from the main form. The warning is for data of
    // another type.
    if (!fromMain && userData.has_value())
        Engine::Log::Warning(
            "LuckSpinUITest: the user data is not a flag; opened as not from the main form.");
    isFromMainUI = fromMain && *fromMain;
    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // With no stored count or no settings service this is 0, which makes the next spin the free
    // one.
    totalSpinTimes = settings ? settings->GetInt(kHAS_SPIN_TIMES, 0) : 0;
    m_Wheel = LuckSpinWheel{};
    m_Landed = false;
    m_Target = nullptr;
    if (Engine::SceneObject* wheel = rotateTrans.Get())
        wheel->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());

    spinCellDatas.clear();
    giftReward = nullptr;
    // The list keeps pointers to the table's own rows, in table order, and that order decides
    // which segment shows which row.
    if (const auto* table =
            GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRRewardRnd>() : nullptr)
        for (const DRRewardRnd* row : table->GetAllDataRows())
            if (row->Type == SpinRewardType)
                spinCellDatas.push_back(row);
    if (spinCellDatas.size() != SpinCells.size())
        Engine::Log::Warning(fmt::format("LuckSpinUITest: {0} reward rows of type {1} for {2} segments.",
                                         spinCellDatas.size(), SpinRewardType, SpinCells.size()));
    Framework::LocalizationComponent* dictionary = Dictionary();
    for (std::size_t i = 0; i < SpinCells.size() && i < spinCellDatas.size(); ++i)
    {
        const DRRewardRnd& row = *spinCellDatas[i];
        const bool gift = row.ItemId == GiftItemId;
        // The gift segment shows a name, others an amount such as "x5". Without a dictionary the
        // key itself is shown.
        const std::string text =
            gift ? (dictionary ? dictionary->GetString(GiftNameKey) : std::string(GiftNameKey))
                 : fmt::format("x{0}", row.Num);
        if (SpinCellTest* cell = SpinCells[i].Get())
            cell->SetData(row, text);
    }
    // The first gift row wins if there are several. If there is none, giftReward stays null and
    // spinAfterAd falls back to a normal draw.
    for (const DRRewardRnd* row : spinCellDatas)
        if (row->ItemId == GiftItemId && !giftReward)
            giftReward = row;
    if (!giftReward)
        Engine::Log::Error(
            fmt::format("LuckSpinUITest: no reward row of type {0} has the gift item {1}; every "
                        "fourth spin draws like the others.",
                        SpinRewardType, GiftItemId));
    spinning = false;
    SetShown(giftAnimationGO, false);
    TLog::reward_click("spin", Level());
    Refresh(false);
    // Taken after the wheel was turned back to its start, so OnUpdate does not read the reset as
    // movement.
    lastRotateAngle = rotateTrans.Get() ? LuckSpinWheel::WheelAngle(rotateTrans.Get()->GetTransform()) : 0;
}

void LuckSpinUITest::OnClose(bool isShutdown, const UserData& userData)
{
    // A gift timer still waiting would otherwise open the reward dialog after the form has closed.
    if (m_GiftTimer != Engine::kNoTimer)
        GetWorld().GetTimers().Cancel(m_GiftTimer);
    m_GiftTimer = Engine::kNoTimer;
    GuiForm::OnClose(isShutdown, userData);
    // These pointers refer to table rows and are dropped together; the next OnOpen collects them
    // again.
    spinCellDatas.clear();
    giftReward = nullptr;
    m_Target = nullptr;
}

void LuckSpinUITest::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    Engine::SceneObject* wheel = rotateTrans.Get();
    if (!wheel)
        return;
    const float angle = LuckSpinWheel::WheelAngle(wheel->GetTransform());
    // The angle is compared with the one at the last tick, not the last frame, so small steps add
    // up. With steps of 40 degrees, 40 and 80 do nothing and 120 makes the pointer tick.
    if (std::abs(DeltaAngle(lastRotateAngle, angle)) <= CursorMoveAngle)
        return;
    lastRotateAngle = angle;
    if (Engine::SceneObject* pointer = cursor.Get())
    {
        Engine::Transform& t = pointer->GetTransform();
        auto tick = Engine::Tweens::Sequence(*pointer);
        // The pointer is knocked 15 degrees aside in 0.1 seconds and swings back in 0.2.
        tick->Append(Engine::Tweens::LocalRotate(t, {0, 0, -15}, 0.1f));
        tick->Append(Engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.2f));
    }
}

// Derives the whole display from totalSpinTimes and isFromMainUI, so it must be called again after
// either changes.
void LuckSpinUITest::Refresh(bool animate)
{
    // The position within the current group of four spins. After 5 spins it is 1, and 3 spins are
    // left up to and including the gift.
    const int inCycle = totalSpinTimes % TimesToGetGift;
    if (Engine::Text* text = timesText.Get())
    {
        Framework::LocalizationComponent* dictionary = Dictionary();
        const int left = TimesToGetGift - inCycle;
        text->SetText(dictionary ? dictionary->GetString(TimesKey, left) : std::to_string(left));
    }
    // Dividing by 3 rather than 4 makes the bar run 0, 1/3, 2/3, 1, so it is full when the next
    // spin is the gift. The casts prevent integer division.
    if (GameProcess* bar = gameProcess.Get())
        bar->SetUpPlayerProcess(static_cast<float>(inCycle) / static_cast<float>(TimesToGetGift - 1),
                                animate);
    // Stays hidden until a first spin has been made, and also when the form was opened from the
    // main form.
    SetShown(NoThanksButton, !isFromMainUI && totalSpinTimes > 0);
    // The two conditions are opposites, so one of the spin buttons is shown and the other hidden.
    SetShown(BottomSpinButton, totalSpinTimes > 0);
    SetShown(FreeButton, totalSpinTimes <= 0);
}

void LuckSpinUITest::OnClickSpinFree()
{
    // The free button stays visible until AfterSpin refreshes the form, so this check is what
    // stops a second click from starting another spin.
    if (!spinning)
        spinAfterAd();
}

void LuckSpinUITest::OnClickSpin()
{
    if (spinning)
        return;
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_spin_R, {}, {}, {},
        [self = Engine::Ref<LuckSpinUITest>(this)](const std::string&, const AdReward&)
        {
            // The spinning flag is tested again here because the reward arrives later, when the
            // form may be gone or another spin may have begun.
            if (LuckSpinUITest* form = self.Get(); form && !form->spinning)
                form->spinAfterAd();
        });
}

void LuckSpinUITest::OnClickClose()
{
    if (!spinning)
        Close();
}

void LuckSpinUITest::spinAfterAd()
{
    // Leaves before spinning is set. No landing would follow to clear the flag, and the buttons
    // would stay blocked.
    if (spinCellDatas.empty())
    {
        Engine::Log::Error("LuckSpinUITest: no reward rows to spin for.");
        return;
    }
    spinning = true;
    m_Landed = false;
    m_Wheel.startSpinTime = TimeUtils::GetTimeStamp(true);
    // Uses the count before this spin is added: at 3 or 7 the remainder is 3, so the fourth and
    // eighth spins take the gift row.
    const bool giftSpin = totalSpinTimes % TimesToGetGift == TimesToGetGift - 1 && giftReward;
    m_Target = giftSpin ? giftReward : RandomReward::DrawRow(spinCellDatas, GetWorld().GetRandom());
    // Missing cells add a 0 so that ids and SpinCells keep the same indexes, which LandedCell
    // needs.
    std::vector<int> ids;
    for (const Engine::Ref<SpinCellTest>& cell : SpinCells)
        ids.push_back(cell.Get() ? cell.Get()->Id() : 0);
    GetWorld().GetRoutines().StartRoutine(*this, m_Wheel.Spin(rotateTrans, std::move(ids), m_Target->ItemId,
                                                              [self = Engine::Ref<LuckSpinUITest>(this)]
                                                              {
                                                                  if (LuckSpinUITest* form = self.Get())
                                                                      form->AfterSpin();
                                                              }));
    // Counted at the start and saved at once, so leaving during the spin still uses it up. It must
    // come after the gift test above, which needs the old count.
    ++totalSpinTimes;
    if (Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting))
    {
        settings->SetInt(kHAS_SPIN_TIMES, totalSpinTimes);
        settings->Save();
    }
    else
        Engine::Log::Error("LuckSpinUITest: no settings service; \"kHAS_SPIN_TIMES\" is not stored.");
}

// Returns null until the wheel has stopped, when its index is out of range, or when the segment's
// reference is empty.
const SpinCellTest* LuckSpinUITest::LandedCell() const
{
    if (!m_Landed || m_Wheel.spinCell < 0 || static_cast<std::size_t>(m_Wheel.spinCell) >= SpinCells.size())
        return nullptr;
    return SpinCells[static_cast<std::size_t>(m_Wheel.spinCell)].Get();
}

void LuckSpinUITest::AfterSpin()
{
    m_Landed = true;
    const SpinCellTest* cell = LandedCell();
    if (cell && cell->spinCellData)
    {
        Engine::Tweens::Scale(cell->GetTransform(), PulseScale, PulseSeconds)
            ->SetLoops(2, Engine::LoopType::Yoyo);
        // Pays the row of the segment the wheel stopped on, not m_Target, so the prize matches
        // what the player sees. The spinning flag stays set until the reward dialog's callback
        // clears it.
        Grant(*cell->spinCellData);
    }
    else
    {
        Engine::Log::Error("LuckSpinUITest: the wheel stopped on no reward segment; nothing is granted.");
        // No dialog opens in this case, so the flag has to be cleared here or the buttons would
        // stay blocked.
        spinning = false;
    }
    // The count already rose when the spin started, so this moves the bar to the new value and,
    // after the first spin, swaps the free button for the ad button.
    Refresh(true);
}

// An ordinary row opens the reward dialog at once. The gift row first plays the box opening, then
// a timer opens the dialog, and OnGiftDialogClosed tidies up.
void LuckSpinUITest::Grant(const DRRewardRnd& row)
{
    Engine::Ref<LuckSpinUITest> self(this);
    if (row.ItemId != GiftItemId)
    {
        MessageManager::Instance().GeneralRewardDialog(
            row.ItemId, row.Num, true, {},
            [self]
            {
                if (LuckSpinUITest* form = self.Get())
                    form->spinning = false;
            },
            true);
        return;
    }
    SetShown(giftAnimationGO, true);
    if (Engine::SkeletonAnimation* gift = giftAnimation.Get())
        gift->SetAnimation(0, "open", false);
    // Copied by value so that the delayed callback does not depend on the row reference.
    const int coins = row.Num;
    // The delay gives the box 0.75 seconds to open before the dialog appears. The id is kept so
    // that OnClose can cancel the timer.
    m_GiftTimer = GetWorld().GetTimers().Once(
        GiftRewardDelay,
        [self, coins]
        {
            LuckSpinUITest* form = self.Get();
            if (!form)
                return;
            // The timer has fired, so its id is forgotten and OnClose will not try to cancel it.
            form->m_GiftTimer = Engine::kNoTimer;
            // The gift row's own item id stands for the box, so the payout names coins and uses
            // the row's amount.
            MessageManager::Instance().GeneralRewardDialog(
                ItemPropId::Coin, coins, true, {},
                [self]
                {
                    if (LuckSpinUITest* f = self.Get())
                        f->OnGiftDialogClosed();
                },
                false);
        },
        this);
}

void LuckSpinUITest::OnGiftDialogClosed()
{
    if (Engine::SkeletonAnimation* gift = giftAnimation.Get())
    {
        // Puts the box back to its starting pose and drops the finished animation, so the next
        // gift does not begin with an open box.
        gift->SetToSetupPose();
        gift->ClearTracks();
    }
    SetShown(giftAnimationGO, false);
    // Buttons and closing work again from here, once the box is hidden.
    spinning = false;
}

}  // namespace Mirova

// OpenChestDialog: the timeline, the shuffle and the paid openings.
#include "rewards/OpenChestDialog.h"

#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "rewards/RandomReward.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "util/CUtilityMath.h"

namespace Mirova
{
namespace
{
// Runs a three-chest shell game as a state machine stepped by the form's update. OnOpen resets the
// state, and OnUpdate advances ballStatus, passing each state to the cells once and starting
// Shuffle on entry to Moving. Shuffle then moves the cells by tweens and waits of its own,
// alongside the Moving timer. In Idle the timeline stops, and OnChestOpen pays out after an ad.
// The status bits and the Opened count hold for one opening of the form, so both must be cleared
// together with ballStatus.
constexpr unsigned Bit(ChestBallStatus s)
{
    return 1u << static_cast<int>(s);
}
}  // namespace

void OpenChestDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("chestCell", chestCell);
    v.Field("root", root);
    v.Field("chestPos", chestPos);
    v.Field("rotationPos", rotationPos);
    v.Field("choose", choose);
    v.Field("OpenNum", OpenNum);
}

void OpenChestDialog::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    slotList.Init(chestCell.Get(), root.Get(), false);
    // Indexed by the numeric value of the state, so each state used as an index must stay below
    // the array's size of 6.
    stepsDuraing = {};
    stepsDuraing[static_cast<int>(ChestBallStatus::ShowReward)] = 1;
    stepsDuraing[static_cast<int>(ChestBallStatus::Turn)] = 1;
    stepsDuraing[static_cast<int>(ChestBallStatus::Moving)] = 4;
    stepsDuraing[static_cast<int>(ChestBallStatus::Idle)] = 2;
    stepsDuraing[static_cast<int>(ChestBallStatus::Opened)] = 2;
    rewardList = RandomReward::RowsOfType(RewardType);
    if (rewardList.size() < BALL_COUNT)
        Engine::Log::Warning(fmt::format("OpenChestDialog: the reward pool {0} has {1} rows; {2} are needed.",
                                         RewardType, rewardList.size(), BALL_COUNT));
    if (chestPos.size() < BALL_COUNT || rotationPos.size() < BALL_COUNT)
        Engine::Log::Warning("OpenChestDialog: the template needs three chestPos and three rotationPos.");
    if (Engine::SceneObject* hint = choose.Get())
        hint->SetActive(false);
}

float OpenChestDialog::StepDuration(ChestBallStatus s) const
{
    switch (s)
    {
        case ChestBallStatus::ShowReward:
        case ChestBallStatus::Turn:
        case ChestBallStatus::Moving:
            return stepsDuraing[static_cast<int>(s)];
        default:
            return 0;
    }
}

void OpenChestDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    slotList.SetCount(BALL_COUNT);
    toggle = 0;
    Opened = 0;
    ballStatus = ChestBallStatus::ShowReward;
    // Clearing the bits lets every state run its entry step again; with old bits left set, a
    // reopened form would neither update its cells nor shuffle.
    status = 0;
    // The first three rows after this shuffle are the prizes shown, so they vary between openings.
    CUtility::Math::ShuffleList(rewardList);
    if (Engine::SceneObject* hint = choose.Get())
    {
        // The pulse loops without end, so it must be killed before the scale is reset or it would
        // go on changing the scale.
        Engine::Tweens::KillTweensOf(hint->GetTransform());
        hint->GetTransform().SetLocalScale({1, 1, 1});
        hint->SetActive(false);
    }
    for (int i = 0; i < BALL_COUNT; ++i)
    {
        ChestCell* cell = slotList.GetSlot(i);
        if (!cell)
            continue;
        // A shuffle tween left from an earlier showing would pull the cell away from the position
        // set next.
        Engine::Tweens::KillTweensOf(cell->GetTransform());
        cell->GetTransform().SetLocalPosition(PlaceOf(chestPos, i));
        cell->Index = i;
        // A pool with fewer than three rows gives the remaining cells a null reward.
        cell->SetReward(i < static_cast<int>(rewardList.size()) ? rewardList[i] : nullptr);
        cell->clickCallBack = [this](ChestCell* c) { OnChestOpen(c); };
        cell->ChangeState(ChestBallStatus::None);
    }
}

void OpenChestDialog::OnClose(bool isShutdown, const UserData& userData)
{
    // The callbacks hold a plain pointer to this form, so they are dropped on closing and set
    // again by OnOpen.
    for (int i = 0; i < BALL_COUNT; ++i)
        if (ChestCell* cell = slotList.GetSlot(i))
            cell->clickCallBack = nullptr;
    GuiForm::OnClose(isShutdown, userData);
}

void OpenChestDialog::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    // The state is copied because ballStatus may change below; the next state's entry step then
    // runs on the following update.
    const ChestBallStatus s = ballStatus;
    // The range test and the increment below rely on ShowReward, Turn, Moving and Idle being
    // consecutive enum values in that order.
    if (s >= ChestBallStatus::ShowReward && s <= ChestBallStatus::Moving)
    {
        if (!(status & Bit(s)))
        {
            for (int i = 0; i < BALL_COUNT; ++i)
                if (ChestCell* cell = slotList.GetSlot(i))
                    cell->ChangeState(s);
            if (s == ChestBallStatus::Moving)
                GetWorld().GetRoutines().StartRoutine(*this, Shuffle());
            status |= Bit(s);
            Engine::Log::Info(fmt::format(" Stage :{0}", ChestBallStatusName(s)));
        }
        toggle += realElapseSeconds;
        // Time past the limit is dropped, not carried over: at 0.98 s a frame of 0.03 s gives
        // 1.01, which ends a 1 s state and restarts the count at 0.
        if (toggle > StepDuration(s))
        {
            toggle = 0;
            ballStatus = static_cast<ChestBallStatus>(static_cast<int>(s) + 1);
        }
    }
    else if (s == ChestBallStatus::Idle && !(status & Bit(s)))
    {
        for (int i = 0; i < BALL_COUNT; ++i)
            if (ChestCell* cell = slotList.GetSlot(i))
                cell->ChangeState(ChestBallStatus::Idle);
        if (Engine::SceneObject* hint = choose.Get())
        {
            hint->SetActive(true);
            Engine::Tweens::Scale(hint->GetTransform(), 1.1f, ChoosePulseSeconds)
                ->SetEase(Engine::Ease::InOutSine)
                ->SetLoops(-1, Engine::LoopType::Yoyo);
        }
        status |= Bit(s);
    }
}

Engine::Vector3 OpenChestDialog::PlaceOf(const std::vector<Engine::Ref<Engine::SceneObject>>& places,
                                         int index) const
{
    // Only the upper bound is checked, so callers must pass an index of 0 or more; a missing
    // placeholder gives the zero vector.
    if (index < static_cast<int>(places.size()))
        if (const Engine::SceneObject* place = places[index].Get())
            return place->GetTransform().GetLocalPosition();
    return {};
}

void OpenChestDialog::MoveCell(int index, Engine::Vector3 to, float seconds)
{
    if (ChestCell* cell = slotList.GetSlot(index))
        Engine::Tweens::LocalMove(cell->GetTransform(), to, seconds)->SetEase(Engine::Ease::Linear);
}

// The whole routine has to fit into the Moving state. With 11 turns it takes 0.3 + 0.3 + 1.43 +
// 0.4 s of waits plus a last move of 0.4 s, about 2.83 s of the 4 s; more turns or longer steps
// need a longer Moving time.
Engine::Routine OpenChestDialog::Shuffle()
{
    auto position = [this](int i)
    {
        ChestCell* cell = slotList.GetSlot(i);
        return cell ? cell->GetTransform().GetLocalPosition() : Engine::Vector3{};
    };
    const Engine::Vector3 gather = position(1);
    for (int i = 0; i < BALL_COUNT; ++i)
        MoveCell(i, gather, 0.2f);
    // The wait outlasts the 0.2 s move, so the cells have gathered before they spread out.
    co_await Engine::WaitForSeconds(0.3f);
    for (int i = 0; i < BALL_COUNT; ++i)
        MoveCell(i, PlaceOf(rotationPos, i), 0.2f);
    co_await Engine::WaitForSeconds(0.3f);
    const int turns = CUtility::Math::DefaultRandomRange()(8, 12);
    constexpr float stepTime = 0.13f;
    for (int n = 0; n < turns; ++n)
    {
        // All three positions are read before any cell moves, as each target is another cell's
        // place. Cell 0 goes to 1, 1 to 2 and 2 to 0, so three turns make a full cycle.
        const Engine::Vector3 p0 = position(0), p1 = position(1), p2 = position(2);
        MoveCell(0, p1, stepTime);
        MoveCell(1, p2, stepTime);
        MoveCell(2, p0, stepTime);
        co_await Engine::WaitForSeconds(stepTime);
    }
    for (int i = 0; i < BALL_COUNT; ++i)
        MoveCell(i, PlaceOf(chestPos, 1), 0.3f);
    co_await Engine::WaitForSeconds(0.4f);
    // Each cell returns to the place of its own index, so the number of turns has no effect on the
    // final order.
    for (int i = 0; i < BALL_COUNT; ++i)
        MoveCell(i, PlaceOf(chestPos, i), 0.4f);
}

void OpenChestDialog::OnChestOpen(ChestCell* cell)
{
    // Checked before the ad as well, so that no ad is shown once the limit is reached.
    if (!cell || Opened >= OpenNum)
        return;
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_open_chest_R, {}, {}, {},
        [self = Engine::Ref<OpenChestDialog>(this), target = Engine::Ref<ChestCell>(cell)](const std::string&,
                                                                                           const AdReward&)
        {
            OpenChestDialog* form = self.Get();
            ChestCell* opened = target.Get();
            // Checked again because several ads may have been asked for before the first one paid
            // out; the Idle test keeps a chest from being opened twice.
            if (!form || !opened || opened->Status() != ChestBallStatus::Idle ||
                form->Opened >= form->OpenNum)
                return;
            // The prize is independent of the one the chest showed, and the row stays in the list,
            // so two chests can give the same prize.
            const auto row = CUtility::Math::RandomFromList(form->rewardList);
            if (!row)
            {
                Engine::Log::Warning("OpenChestDialog: the reward pool is empty; the chest stays closed.");
                return;
            }
            if (ItemProxy* items = ProxyManager::ItemProxy())
                items->AddItem((*row)->ItemId, (*row)->Num);
            ++form->Opened;
            opened->SetReward(*row);
            opened->ChangeState(ChestBallStatus::Opened);
            // With OpenNum at 2, the hint stays after the first chest and goes after the second.
            if (Engine::SceneObject* hint = form->choose.Get())
                hint->SetActive(form->Opened < form->OpenNum);
        });
}

}  // namespace Mirova

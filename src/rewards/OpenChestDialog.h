// OpenChestDialog (form OpenChestUI, 10106): the shell game. Three chests show their prizes face
// up (ShowReward, 1 s), turn face down (Turn, 1 s), are shuffled in view (Moving, 4 s) and wait
// (Idle); each chest the player opens costs a rewarded ad and puts in a prize drawn afresh from
// the reward pool 5, up to OpenNum chests. The timeline runs on the form's update with real time.
// Its user data is not read. Depends on GuiForm, the chest cell, the slot list, the reward rows,
// the item proxy, the ad manager, the routines and the tweens.
//
// Template fields: chestCell, root, chestPos and rotationPos (three placeholders each under root:
// the resting and the shuffle positions), choose, OpenNum. The close button uses "Close".
#pragma once

#include <array>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "rewards/ChestCell.h"
#include "ui/GuiForm.h"
#include "util/SlotList.h"

namespace Mirova
{

class DRRewardRnd;

class OpenChestDialog final : public GuiForm
{
    MIROVA_COMPONENT(OpenChestDialog)

public:
    static constexpr int BALL_COUNT = 3;
    static constexpr int RewardType = 5;
    static constexpr float ChoosePulseSeconds = 1;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnChestOpen(ChestCell* cell);

    ChestBallStatus BallStatus() const { return ballStatus; }
    int OpenedCount() const { return Opened; }
    int GetOpenNum() const { return OpenNum; }
    void SetOpenNum(int openNum) { OpenNum = openNum; }
    ChestCell* Cell(int index) const { return slotList.GetSlot(index); }
    // Seconds each timed state lasts (ShowReward, Turn, Moving); 0 for the others.
    float StepDuration(ChestBallStatus s) const;

private:
    Engine::Routine Shuffle();
    Engine::Vector3 PlaceOf(const std::vector<Engine::Ref<Engine::SceneObject>>& places, int index) const;
    void MoveCell(int index, Engine::Vector3 to, float seconds);

    Engine::Ref<ChestCell> chestCell;
    Engine::Ref<Engine::SceneObject> root;
    std::vector<Engine::Ref<Engine::SceneObject>> chestPos;
    std::vector<Engine::Ref<Engine::SceneObject>> rotationPos;
    Engine::Ref<Engine::SceneObject> choose;
    int OpenNum = 2;

    SlotList<ChestCell> slotList;
    std::array<float, 6> stepsDuraing{};
    ChestBallStatus ballStatus = ChestBallStatus::None;
    unsigned status = 0;  // bit 1 << state for each state entered
    float toggle = 0;     // real seconds in the current state
    std::vector<const DRRewardRnd*> rewardList;
    int Opened = 0;
};

}  // namespace Mirova

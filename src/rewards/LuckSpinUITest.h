// LuckSpinUITest (form LuckSpinUITest, 10102): the reward spin of the main screen's reward
// entrances. Its segments are the reward rows of type 3 in table order; the first spin ever is
// free, later ones cost a rewarded ad, and every fourth spin lands on the gift row (a gift box
// that opens before its coins are paid). The spins ever started are kept in the settings under
// "kHAS_SPIN_TIMES". Buttons and closing are ignored from a spin's start until its reward
// dialog closes. Opened with a boxed bool: from the main form.
// Depends on GuiForm, the reward table, the settings, the ad manager, the reward dialog, the
// analytics events, the skeletal animation and LuckSpinWheel.
//
// Template fields: SpinCells, BottomSpinButton (ad spin), FreeButton, NoThanksButton,
// rotateTrans (the wheel), cursor (the pointer), timesText, gameProcess (GameProcess),
// giftAnimationGO, giftAnimation (SkeletonAnimation with "open").
// Buttons: "OnClickSpinFree", "OnClickSpin", "OnClickClose".
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "rewards/LuckSpinWheel.h"
#include "ui/GuiForm.h"

namespace Engine
{
class SkeletonAnimation;
class Text;
}  // namespace Engine

namespace Mirova
{

class DRRewardRnd;
class GameProcess;
class SpinCellTest;

class LuckSpinUITest final : public GuiForm
{
    MIROVA_COMPONENT(LuckSpinUITest)

public:
    static constexpr const char* kHAS_SPIN_TIMES = "kHAS_SPIN_TIMES";
    static constexpr int TimesToGetGift = 4;
    static constexpr int GiftItemId = 1001;
    static constexpr float CursorMoveAngle = 90;  // wheel degrees between pointer ticks
    static constexpr int SpinRewardType = 3;      // the reward table's pool of the spin
    static constexpr float GiftRewardDelay = 0.75f;
    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseSeconds = 0.2f;
    static constexpr const char* TimesKey = "5004";
    static constexpr const char* GiftNameKey = "5006";

    LuckSpinUITest();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnClickSpinFree();
    void OnClickSpin();
    void OnClickClose();

    int TotalSpinTimes() const { return totalSpinTimes; }
    bool Spinning() const { return spinning; }
    bool IsFromMainUI() const { return isFromMainUI; }
    // The row the last spin aimed at (null before one), and the segment it stopped on.
    const DRRewardRnd* Target() const { return m_Target; }
    const SpinCellTest* LandedCell() const;
    const std::vector<const DRRewardRnd*>& SpinCellDatas() const { return spinCellDatas; }

private:
    void spinAfterAd();
    void AfterSpin();
    void Refresh(bool animate);
    void Grant(const DRRewardRnd& row);
    void OnGiftDialogClosed();

    std::vector<Engine::Ref<SpinCellTest>> SpinCells;
    Engine::Ref<Engine::SceneObject> BottomSpinButton;
    Engine::Ref<Engine::SceneObject> FreeButton;
    Engine::Ref<Engine::SceneObject> NoThanksButton;
    Engine::Ref<Engine::SceneObject> rotateTrans;
    Engine::Ref<Engine::SceneObject> cursor;
    Engine::Ref<Engine::Text> timesText;
    Engine::Ref<GameProcess> gameProcess;
    Engine::Ref<Engine::SceneObject> giftAnimationGO;
    Engine::Ref<Engine::SkeletonAnimation> giftAnimation;

    LuckSpinWheel m_Wheel;
    std::vector<const DRRewardRnd*> spinCellDatas;
    const DRRewardRnd* giftReward = nullptr;
    const DRRewardRnd* m_Target = nullptr;
    int totalSpinTimes = 0;
    bool isFromMainUI = false;
    bool spinning = false;
    bool m_Landed = false;
    float lastRotateAngle = 0;
    Engine::TimerId m_GiftTimer = Engine::kNoTimer;
};

}  // namespace Mirova

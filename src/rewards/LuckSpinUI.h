// LuckSpinUI (form LuckySpinUI, 10018): the theme spin before a level. Its eight segments are
// the current theme and three others, each normal and double; the wheel spins as soon as it
// opens and always lands on the current theme, double with a chance of 20 in 100. A rewarded
// ad turns a normal result double. Closing hands the result to the opener's LuckyData.
// Depends on GuiForm, the theme and user proxies, the ad manager, the analytics events and
// LuckSpinWheel.
//
// Template fields: SpinCells (the segments in wheel order), BottomSpinButton (the ad button),
// rotateTrans (the wheel), startBtn.
// Buttons: "OnClickSpin" (BottomSpinButton), "OnClickStartGame" (startBtn).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "rewards/LuckSpinWheel.h"
#include "rewards/LuckyData.h"
#include "state/ThemeData.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Button;
}

namespace Mirova
{

class SpinCell;

class LuckSpinUI final : public GuiForm
{
    MIROVA_COMPONENT(LuckSpinUI)

public:
    static constexpr int DoubleChance = 20;  // in 100
    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseSeconds = 0.2f;

    LuckSpinUI();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnClickSpin();
    void OnClickStartGame();

    bool LuckyToDoubleHeart() const { return isLuckyToDoubleHeart; }
    // The segment the wheel stopped on; null while spinning.
    const SpinCell* LandedCell() const;
    bool Landed() const { return m_Landed; }
    const std::vector<ThemeData>& SpinCellDatas() const { return spinCellDatas; }
    const LuckSpinWheel& Wheel() const { return m_Wheel; }

private:
    void spinAfterAd();
    void AfterSpin();
    int CurrentThemeId() const;
    void LogThemeSpin(int unlockDouble) const;

    std::vector<Engine::Ref<SpinCell>> SpinCells;
    Engine::Ref<Engine::Button> BottomSpinButton;
    Engine::Ref<Engine::SceneObject> rotateTrans;
    Engine::Ref<Engine::SceneObject> startBtn;

    LuckSpinWheel m_Wheel;
    std::vector<ThemeData> spinCellDatas;
    std::shared_ptr<LuckyData> luckyData;
    bool isLuckyToDoubleHeart = false;
    bool m_Landed = false;
};

}  // namespace Mirova

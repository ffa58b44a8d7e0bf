// PrepareFightDialog (form PrepareFightUI, 10022): before a level from level 2 on, while the speed
// test is on, the player may watch an ad to start the level faster: a fixed ×1.5 or ×2, or the
// rate under a pointer that swings over the dialog's rates. However it closes, the dialog calls
// the start action it was opened with (its user data) with the speed bought, else 1. Depends on
// GuiForm, the ad manager, the A/B switches, the sector rule, the tweens and the analytics events.
//
// Template fields: pointerImage, Rates (speed multipliers), rateTexts (one Text per rate),
// claimText (the ad button's text), SpeedRndGo (the swinging-pointer group), Nothank (the decline
// button), constantGo (the picture of a fixed speed, in SpeedRndGo's place), white, red, green (rate text
// colours), strBtnInfo (the button text, "{0}" the speed) and strBtnInfoKey (its dictionary key; the text
// stays when the key is missing). Buttons: "OnAdClick", "OnClickNothank".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class SceneObject;
class Text;
class TweenProperty;
}  // namespace Engine

namespace Mirova
{

class PrepareFightDialog final : public GuiForm
{
    MIROVA_COMPONENT(PrepareFightDialog)

public:
    using StartAction = std::function<void(float)>;

    static constexpr float SwingSeconds = 0.8f;
    static constexpr float Speed_1_5Rate = 1.5f;
    static constexpr float ConstantSpeed = 2.0f;
    static constexpr int RedSector = 2;

    PrepareFightDialog();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    // Calls the start action with the speed (not at shutdown) and drops it.
    void OnClose(bool isShutdown, const UserData& userData) override;

    // The ad button: a rewarded ad; its reward sets the speed and closes the dialog.
    void OnAdClick();
    void OnClickNothank();

    float RateValue() const { return rateValue; }
    float CurrentAngle() const { return currentAngle; }
    // The sector the pointer is in now (-1 before the swing's first step).
    int CurrentSector() const { return preIndex; }
    bool IsSwinging() const;
    const std::vector<float>& Angles() const { return angles; }

    // Layout.
    Engine::Ref<Engine::SceneObject> pointerImage;
    std::vector<float> Rates;
    std::vector<Engine::Ref<Engine::Text>> rateTexts;
    Engine::Ref<Engine::Text> claimText;
    Engine::Ref<Engine::SceneObject> SpeedRndGo;
    Engine::Ref<Engine::SceneObject> Nothank;
    Engine::Ref<Engine::SceneObject> constantGo;  // shown instead of SpeedRndGo for a fixed speed
    Engine::Color white_{1, 1, 1, 1};
    Engine::Color red_{1, 0.3f, 0.35f, 1};
    Engine::Color green_{0.4f, 1, 0.5f, 1};
    std::string strBtnInfo = "Speed <color=#FEFF53>{0}X</color> to start";
    std::string strBtnInfoKey;

private:
    void StartSwing();
    void StopSwing();
    void OnSwingStep();
    void ShowClaimText(float rate);
    float SectorRate(float angle) const;

    StartAction m_ChooseSpeedCb;
    int m_SpeedType = 0;
    float rateValue = 1;
    float currentAngle = 30;
    float clickAdAngle = 30;
    std::vector<float> angles;
    int preIndex = -1;
    float m_constantSpeed = ConstantSpeed;
    std::string m_BtnInfo;  // strBtnInfo in the current language
    std::shared_ptr<Engine::TweenProperty> m_Swing;
};

}  // namespace Mirova

// BigTreasureUI (form BigTreasureUI, 10105): one big chest that opens for a rewarded ad and pays
// 1000, 1200 or 1500 coins through the reward popup (put in when the popup closes, which also
// closes this form). A host with a speech bubble tells one of two tips. Opened without user data.
// Depends on GuiForm, the skeletal animation, the dictionary, the ad manager, the message manager,
// the timers and the tweens.
//
// Template fields: headImage, talkImage, tipsText, boxSpine (a SkeletonAnimation with "idle",
// "open" and "openidle"), NoButton, OpenButton, lightEffect.
// Buttons: "OnClickOpen", "OnClickNoThanks".
#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "ui/GuiForm.h"
#include "util/CUtilityMath.h"

namespace Engine
{
class Image;
class SkeletonAnimation;
class Text;
}  // namespace Engine

namespace Mirova
{

class BigTreasureUI final : public GuiForm
{
    MIROVA_COMPONENT(BigTreasureUI)

public:
    static constexpr std::array<int, 3> REWARD_COIN = {1000, 1200, 1500};
    static constexpr std::array<int, 2> tipsTexts = {5013, 5014};
    static constexpr float LightDelay = 0.3f;
    static constexpr float RewardDelay = 1;
    static constexpr int BoxTrack = 0;

    BigTreasureUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnClickOpen();
    void OnClickNoThanks();

    // One of REWARD_COIN, uniformly.
    static int PickRewardCoin(
        const CUtility::Math::RandomRange& range = CUtility::Math::DefaultRandomRange());

private:
    void CancelTimers();
    void PlayIdle();

    Engine::Ref<Engine::Image> headImage;
    Engine::Ref<Engine::SceneObject> talkImage;
    Engine::Ref<Engine::Text> tipsText;
    Engine::Ref<Engine::SkeletonAnimation> boxSpine;
    Engine::Ref<Engine::SceneObject> NoButton;
    Engine::Ref<Engine::SceneObject> OpenButton;
    Engine::Ref<Engine::SceneObject> lightEffect;

    Engine::TimerId m_LightTimer = Engine::kNoTimer;
    Engine::TimerId m_RewardTimer = Engine::kNoTimer;
};

}  // namespace Mirova

// ChestCell: one chest of the chest opening. It shows its prize face up, flips face down, wears
// the ad badge while it waits for a pick, and flips face up again when opened; a click reaches the
// form only while it waits (Idle). Depends on the UI widgets, the tweens and the reward rows.
//
// Template fields: contentRoot (prize icon and count), chest_back, chest_front (sprites of bgImage's
// atlas for the closed back and the open front), cnt, icon, ad, bgImage (the Image of the cell's
// own object when not set). The cell's object holds its Button.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class DRRewardRnd;

enum class ChestBallStatus : int
{
    None = 0,
    ShowReward = 1,
    Turn = 2,
    Moving = 3,
    Idle = 4,
    Opened = 5,
};

const char* ChestBallStatusName(ChestBallStatus status);

class ChestCell final : public Engine::Component
{
    MIROVA_COMPONENT(ChestCell)

public:
    static constexpr float HalfTurnSeconds = 0.2f;
    static constexpr float ContentSeconds = 0.03f;

    std::function<void(ChestCell*)> clickCallBack;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;

    // The prize shown: "X{Num}" and the row's NewReward sprite.
    void SetReward(const DRRewardRnd* row);
    const DRRewardRnd* Reward() const { return m_reward; }

    void ChangeState(ChestBallStatus s);
    ChestBallStatus Status() const { return m_Status; }
    int Index = 0;

    Engine::SceneObject* ContentRoot() const { return contentRoot.Get(); }
    const std::string& FaceSprite() const;

private:
    void OnButtonClick();
    // Turns to 90°, shows `sprite`, turns back while the prize scales to `contentScale`.
    void Flip(const std::string& sprite, float contentScale);

    Engine::Ref<Engine::SceneObject> contentRoot;
    std::string chest_back;
    std::string chest_front;
    Engine::Ref<Engine::Text> cnt;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> ad;
    Engine::Ref<Engine::Image> bgImage;

    const DRRewardRnd* m_reward = nullptr;
    ChestBallStatus m_Status = ChestBallStatus::None;
};

}  // namespace Mirova

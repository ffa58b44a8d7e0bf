// RandomShoesUI (form RandomShoesUI, 10005): a small dialog that reveals the shoe buttons of
// its template one every half second, then pops in its start and again buttons. Start logs
// the shoe choice and closes; again does nothing. Opened with an optional parameterless
// callback, run once when the dialog closes. Nothing in the game opens it; the console does.
// Depends on BaseDialog, the world's timers and tweens, the user proxy and the analytics
// facade.
//
// Template fields: buttonsRoot (parent of the RandomShoesButtons), startButton, againButton.
// Buttons: "OnClickStart", "RotateAgain".
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "ui/BaseDialog.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

// One shoe of the reveal; it has no behaviour of its own.
class RandomShoesButton final : public Engine::Component
{
    MIROVA_COMPONENT(RandomShoesButton)
};

class RandomShoesUI final : public BaseDialog
{
    MIROVA_COMPONENT(RandomShoesUI)

public:
    static constexpr float RevealInterval = 0.5f;
    static constexpr float ButtonPopSeconds = 0.3f;
    static constexpr int ShoeChooseType = 1;

    RandomShoesUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    // Keeps a std::function<void()> as the close action (anything else: none) and starts the
    // reveal.
    void OnOpen(const UserData& userData) override;
    // Not on shutdown: runs the close action once.
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Logs shoe_choose(level, 1) and closes.
    void OnClickStart();
    void RotateAgain() {}
    // Hides the shoes and both buttons, then every RevealInterval shows the next shoe; once the
    // count reaches the number of shoes the timer stops and both buttons pop in.
    void StartRotate();

    const std::vector<Engine::Ref<RandomShoesButton>>& ShoesButtons() const { return shoesButtons; }
    int RevealedCount() const { return m_Count; }
    bool IsRevealing() const { return timer != Engine::kNoTimer; }

private:
    void StopTimer();
    void Tick();
    void ShowButtons();

    std::function<void()> closeAction;
    Engine::Ref<Engine::SceneObject> buttonsRoot;
    Engine::Ref<Engine::SceneObject> startButton;
    Engine::Ref<Engine::SceneObject> againButton;
    std::vector<Engine::Ref<RandomShoesButton>> shoesButtons;
    Engine::TimerId timer = Engine::kNoTimer;
    int m_Count = 0;
};

}  // namespace Mirova

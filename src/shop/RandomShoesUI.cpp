/*
 * Runs a timed reveal inside a dialog. OnInit collects the shoe buttons, OnOpen stores the close
 * callback and starts the timer, and each tick moves m_Count on by one until it reaches the number
 * of shoes. Closing cancels the timer first and runs the callback last.
 */
#include "shop/RandomShoesUI.h"

#include <any>

#include "analytics/TLog.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

RandomShoesUI::RandomShoesUI()
{
    RegisterClick("OnClickStart", [this] { OnClickStart(); });
    RegisterClick("RotateAgain", [this] { RotateAgain(); });
}

void RandomShoesUI::VisitFields(Engine::FieldVisitor& v)
{
    BaseDialog::VisitFields(v);
    v.Field("buttonsRoot", buttonsRoot);
    v.Field("startButton", startButton);
    v.Field("againButton", againButton);
}

void RandomShoesUI::OnInit(const UserData& userData)
{
    BaseDialog::OnInit(userData);
    shoesButtons.clear();
    if (Engine::SceneObject* root = buttonsRoot.Get())
    {
        std::vector<RandomShoesButton*> found;
        root->GetComponentsInChildren(found, true);
        for (RandomShoesButton* shoe : found)
            shoesButtons.emplace_back(shoe);
    }
}

void RandomShoesUI::OnOpen(const UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null on another type instead of throwing, so a different
    // payload just leaves no action.
    const auto* action = std::any_cast<std::function<void()>>(&userData);
    closeAction = action ? *action : std::function<void()>{};
    StartRotate();
}

void RandomShoesUI::OnClickStart()
{
    const UserProxy* user = ProxyManager::UserProxy();
    TLog::shoe_choose(user ? user->Level() : 1, ShoeChooseType);
    Close(true);
}

void RandomShoesUI::OnClose(bool isShutdown, const UserData& userData)
{
    // Cancelled before the base class closes, so that no later tick shows shoes on a closed
    // dialog.
    StopTimer();
    BaseDialog::OnClose(isShutdown, userData);
    // Taken first: the action may open this dialog again.
    std::function<void()> action = std::move(closeAction);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    closeAction = {};
    if (!isShutdown && action)
        action();
}

void RandomShoesUI::StartRotate()
{
    // A reveal still running is cancelled first; two timers would both raise m_Count.
    StopTimer();
    m_Count = 0;
    for (const Engine::Ref<RandomShoesButton>& shoe : shoesButtons)
        if (RandomShoesButton* s = shoe.Get())
            s->GetSceneObject().SetActive(false);
    for (Engine::SceneObject* button : {startButton.Get(), againButton.Get()})
        if (button)
            button->SetActive(false);
    timer = GetWorld().GetTimers().Repeat(
        RevealInterval, [this] { Tick(); }, this);
}

void RandomShoesUI::Tick()
{
    // With three shoes the ticks at 0.5, 1.0 and 1.5 s show indexes 0, 1 and 2, and the third also
    // brings in the buttons. With no shoes the first tick goes straight to the buttons.
    if (m_Count < static_cast<int>(shoesButtons.size()))
        if (RandomShoesButton* shoe = shoesButtons[static_cast<std::size_t>(m_Count)].Get())
            shoe->GetSceneObject().SetActive(true);
    ++m_Count;
    if (m_Count >= static_cast<int>(shoesButtons.size()))
    {
        StopTimer();
        ShowButtons();
    }
}

void RandomShoesUI::ShowButtons()
{
    for (Engine::SceneObject* button : {startButton.Get(), againButton.Get()})
    {
        if (!button)
            continue;
        button->SetActive(true);
        Engine::Transform& t = button->GetTransform();
        // Set to zero first, so that the tween has something to grow from.
        t.SetLocalScale(Engine::Vector3::Zero());
        Engine::Tweens::Scale(t, 1.0f, ButtonPopSeconds);
    }
}

void RandomShoesUI::StopTimer()
{
    if (timer != Engine::kNoTimer)
        GetWorld().GetTimers().Cancel(timer);
    // Makes a second call do nothing and IsRevealing turn false.
    timer = Engine::kNoTimer;
}

}  // namespace Mirova

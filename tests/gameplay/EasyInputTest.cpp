/*
 * Checks how EasyInput turns pointer input into listener calls: which touches count when UI lies
 * under them, how movement is scaled, and who is told in what order. Each helper injects one
 * pointer event and runs a frame, and the listeners write their calls into one shared log. The
 * tests compare that log as a whole, so the order of the calls matters as much as their presence.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/EasyInput.h"
#include "gameplay/InputListener.h"
#include "platform/engine/Input.h"
#include "ui/UIFormFixture.h"

using namespace UIFormTest;
using Mirova::EasyInput;

namespace
{
constexpr int kShop = 10008;     // group Default
constexpr int kSuccess = 10006;  // group Dialog
// Opened by asset name straight into Default-0, to put a second form beside the shop form.
const char* kUnlockAsset = "Assets/GameMain/Resources/UI/UIForms/UIUnlockClothes#10009.prefab";

// Notes every call as "<name>.<call>"; moves with their delta.
class Listener final : public Mirova::InputListener
{
public:
    // Keeps a reference to the log, so several listeners can write into one sequence. The log must
    // outlive them.
    Listener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}

    void OnMouseDown() override
    {
        // Logged before the callback runs, so the entry stands ahead of anything the callback
        // causes.
        Note("Down");
        if (onDown)
            onDown();
    }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseClick() override { Note("Click"); }
    // The g format drops trailing zeros, but a negative zero would print as -0 and not match an
    // expected Move(0,0).
    void OnMouseMove(Engine::Vector2 d) override { Note(fmt::format("Move({:g},{:g})", d.x, d.y)); }

    std::function<void()> onDown;

private:
    void Note(const std::string& call) { m_Log.push_back(m_Name + "." + call); }
    std::string m_Name;
    std::vector<std::string>& m_Log;
};

class EasyInputTest : public UIFormFixture
{
protected:
    EasyInputTest()
    {
        easy = EasyInput::Instance();
        easy->Register(&listener);
    }
    // Runs before the listener member is destroyed, so EasyInput keeps no pointer to it. The check
    // avoids asking for an instance that is already gone.
    ~EasyInputTest() override
    {
        if (EasyInput::HasInstance())
            EasyInput::Instance()->UnRegister(&listener);
    }

    // Each of these helpers ends with a frame, so press, move and release are seen in separate
    // frames.
    void Press(Engine::Vector2 at)
    {
        world.GetInput().InjectPointerDown(at);
        Tick();
    }
    void MoveTo(Engine::Vector2 at)
    {
        world.GetInput().InjectPointerMove(at);
        Tick();
    }
    void Release(Engine::Vector2 at)
    {
        world.GetInput().InjectPointerUp(at);
        Tick();
    }
    // The listener's calls of one press and release, moves shown without their values.
    std::string TapCalls(Engine::Vector2 at)
    {
        log.clear();
        Press(at);
        Release(at);
        std::string calls;
        // Cuts the values off, "L.Move(0,0)" to "L.Move". A line without a bracket is kept whole,
        // since find then returns npos.
        for (const std::string& line : log)
            calls += (calls.empty() ? "" : " ") + line.substr(0, line.find('('));
        return calls;
    }
    Engine::SceneObject* Skip(Mirova::GuiForm& form) { return form.GetSceneObject().Find("Buttons/Skip"); }

    // Declared before the listener, which binds to it on construction.
    std::vector<std::string> log;
    Listener listener{"L", log};
    EasyInput* easy = nullptr;
};
}  // namespace

TEST_F(EasyInputTest, ATouchOverTheUIReachesTheListenersOnlyThroughAPassThroughObjectWithOneSceneForm)
{
    // A counted tap has two moves because one is reported in each frame, that of the press and
    // that of the release.
    const std::string counted = "L.Down L.Move L.Move L.Click L.Up";
    const std::string blocked = "L.Up";  // the up is told whether or not the touch counted
    struct Case
    {
        const char* what;
        std::function<void()> setUp;
        Engine::Vector2 at;
        // Refers to one of the two strings above, which outlive the array.
        const std::string& calls;
    };
    const Case cases[] = {
        {"no UI under the touch", [] {}, kSkipButton, counted},
        {"a button of an open dialog", [this] { Open(kSuccess); }, kSkipButton, blocked},
        {"a pass-through object of the one form in Default-0",
         [this]
         {
             // The form is dereferenced in the next line, so it must be open by then.
             Open(kShop);
             Tick(2);
             easy->AddIgnoreUI(Skip(*Get(kShop)));
         },
         kSkipButton, counted},
        {"another button of that form",
         [this]
         {
             Open(kShop);
             Tick(2);
             easy->AddIgnoreUI(Skip(*Get(kShop)));
         },
         kNowhereButton, blocked},
        {"a pass-through object while Default-0 holds two forms",
         [this]
         {
             Open(kShop);
             ui->OpenUIForm(kUnlockAsset, "Default-0");
             Tick(2);
             ASSERT_EQ(ui->GetUIGroup("Default-0")->GetUIFormCount(), 2);
             // The button of both forms is marked, so the touch is blocked by the number of forms
             // and not by a missing mark.
             for (auto* form : ui->GetUIGroup("Default-0")->GetAllUIForms())
                 easy->AddIgnoreUI(form->GetSceneObject().Find("Buttons/Skip"));
         },
         kSkipButton, blocked},
        {"an object taken out of the pass-through set again",
         [this]
         {
             Open(kShop);
             Tick(2);
             easy->AddIgnoreUI(Skip(*Get(kShop)));
             easy->RemoveIgnoreUI(Skip(*Get(kShop)));
         },
         kSkipButton, blocked},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.setUp();
        Tick(2);
        EXPECT_EQ(TapCalls(c.at), c.calls);
        EXPECT_FALSE(easy->IsClick());
        // Leaves no form behind that could lie under the next case's touch.
        ui->CloseAllLoadedUIForms();
        Tick(2);
    }
}

TEST_F(EasyInputTest, MovesAreTheFingersMovementReversedPerFrameTimeAndCanvasScaleAndAClickFollowsADrag)
{
    world.SetScreenSize({1440, 2560});  // twice the reference resolution: scale factor 2
    Press({100, 100});
    MoveTo({130, 90});
    // The 30 pixels moved while paused are reported as zero and are not made up for later: the
    // release counts only 160 to 220.
    world.GetTime().timeScale = 0;
    MoveTo({160, 90});
    world.GetTime().timeScale = 1;
    Release({220, 90});
    // Per frame of 1/45 s: delta * 45 / 30 / 2. The paused frame has no speed to report.
    EXPECT_EQ(log, (std::vector<std::string>{"L.Down", "L.Move(0,0)", "L.Move(-22.5,7.5)", "L.Move(0,0)",
                                             "L.Move(-45,0)", "L.Click", "L.Up"}));
    EXPECT_FALSE(easy->IsDragging());
}

TEST_F(EasyInputTest, ListenersAreToldOnceInOrderAndOneUnregisteredMeanwhileIsNotTold)
{
    Listener second{"M", log};
    easy->Register(&second);
    easy->Register(&listener);  // already there
    EXPECT_EQ(easy->GetListenerCount(), 2u);
    // Removes the second listener while the down is being passed round, before its turn comes. It
    // is a local that dies before the fixture, so this also keeps EasyInput from holding a pointer
    // to it.
    listener.onDown = [&] { easy->UnRegister(&second); };
    Press({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"L.Down", "L.Move(0,0)"}));
}

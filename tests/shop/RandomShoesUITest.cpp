// The random shoes dialog over the shipped start scene and its template: the shoes revealed one
// every half second, then the start and again buttons popping in; start logs the shoe choice,
// closes and runs the opener's callback once; again changes nothing.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "shop/RandomShoesUI.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
// Keeps no state of its own; the dialog is looked up at each call, so Dialog() gives null once the
// form has closed.
class RandomShoesUITest : public ShellTest::ContestFormsFixture
{
protected:
    static RandomShoesUI* Dialog() { return FormAs<RandomShoesUI>(UIFormType::RandomShoesUI); }
    // Which of the template's shoes show, in order, as '1' and '0'.
    static std::string ShoesShown(RandomShoesUI& dialog)
    {
        // The position in the string is the shoe's place in the list, so "110" means the first two
        // show and the third does not.
        std::string shown;
        for (const auto& shoe : dialog.ShoesButtons())
            shown += shoe->GetSceneObject().IsActiveSelf() ? '1' : '0';
        return shown;
    }
};
}  // namespace

// Follows the dialog from nothing shown to everything shown, then waits on to see that it stays
// so, and opens it once more.
TEST_F(RandomShoesUITest, TheShoesAreRevealedOneByOneThenTheButtonsPopIn)
{
    ReachMainForm();
    RandomShoesUI* dialog = Open<RandomShoesUI>(UIFormType::RandomShoesUI);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->ShoesButtons().size(), 3u) << "the template's shoes";
    EXPECT_EQ(ShoesShown(*dialog), "000");
    EXPECT_FALSE(Shown(*dialog, "panel/startButton"));
    EXPECT_FALSE(Shown(*dialog, "panel/againButton"));
    EXPECT_TRUE(dialog->IsRevealing());

    const char* const steps[] = {"100", "110", "111"};
    for (const char* expected : steps)
    {
        // One interval per step, so each check falls after exactly one more shoe: "100", then
        // "110", then "111".
        Seconds(RandomShoesUI::RevealInterval);
        EXPECT_EQ(ShoesShown(*dialog), expected);
    }
    EXPECT_FALSE(dialog->IsRevealing()) << "the count reached the shoes: the timer stops";
    EXPECT_EQ(dialog->RevealedCount(), 3);
    ASSERT_TRUE(Shown(*dialog, "panel/startButton"));
    ASSERT_TRUE(Shown(*dialog, "panel/againButton"));
    // The extra tenth of a second puts the check past the end of the pop, when the scale has to be
    // back at 1.
    Seconds(RandomShoesUI::ButtonPopSeconds + 0.1);
    EXPECT_FLOAT_EQ(Node(*dialog, "panel/startButton")->GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Node(*dialog, "panel/againButton")->GetTransform().GetLocalScale().y, 1.0f);
    // Two seconds is room for four more intervals of half a second; a timer left running would
    // push the count past 3.
    Seconds(2);
    EXPECT_EQ(dialog->RevealedCount(), 3) << "no more counting";

    // Opened again, the reveal starts over.
    Click(*dialog, "panel/startButton");
    // The start button closed the dialog, so the pointer is fetched again rather than kept from
    // the first opening.
    dialog = Open<RandomShoesUI>(UIFormType::RandomShoesUI);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ShoesShown(*dialog), "000");
    EXPECT_FALSE(Shown(*dialog, "panel/startButton"));
}

// Opens the dialog with three kinds of data: a callback, nothing, and a value of another type. The
// last two must close and log just the same, only without a call.
TEST_F(RandomShoesUITest, StartLogsTheChoiceClosesAndRunsTheOpenersCallbackOnce)
{
    ReachMainForm();
    ProxyManager::UserProxy()->SetLevel(6);
    struct Case
    {
        const char* what;
        bool withCallback;
        std::any data;
    };
    std::vector<std::string> calls;
    // Declared as std::function and not left as a lambda, because std::any keeps the exact type it
    // is given and a cast to std::function would not find a bare lambda.
    const std::function<void()> callback = [&calls] { calls.push_back("closed"); };
    const Case cases[] = {
        {"a callback", true, std::any(callback)},
        {"nothing", false, std::any()},
        {"not a callback", false, std::any(42)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Calls and events are emptied for each case, so that the counts below belong to this
        // opening alone.
        calls.clear();
        TLog::ClearRecentEvents();
        RandomShoesUI* dialog = Open<RandomShoesUI>(UIFormType::RandomShoesUI, c.data);
        ASSERT_NE(dialog, nullptr);
        // Longer than the three half-second reveals, so the two buttons are there to be tapped.
        Seconds(2);
        Click(*dialog, "panel/againButton");
        EXPECT_EQ(Dialog(), dialog) << "again does nothing";
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(Events("shoe_choose").empty());

        Click(*dialog, "panel/startButton");
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Events("shoe_choose"), (std::vector<Params>{{{"level", "6"}, {"type", "1"}}}));
        EXPECT_EQ(calls, c.withCallback ? std::vector<std::string>{"closed"} : std::vector<std::string>{});
        // A few more frames would let a second, delayed call come in; the size check catches it.
        Frames(3);
        EXPECT_EQ(calls.size(), c.withCallback ? 1u : 0u) << "run once";
    }
}

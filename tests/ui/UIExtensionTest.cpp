/*
 * Exercises the helpers that open, queue and close forms, and the smaller ones for dialogs, fades
 * and scrolling. A request to open has three outcomes: a positive serial when the form starts to
 * open, -1 when a mutex form has to wait behind another, and no value when it is refused. The
 * registry keeps shown forms apart from queued ones, and a mutex form that closes or fails to open
 * lets the next in the queue start. Loading takes frames, so the tests tick before they read the
 * journal of form events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UIFormFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIEvents.h"
#include "shell/GeneralRewardData.h"
#include "shell/ProcedureBase.h"
#include "ui/DialogParams.h"

using namespace UIFormTest;
using Mirova::UIExtension::OpenUIForm;

namespace
{
class UIExtensionTest : public UIFormFixture
{
};

const int kSuccess = 10006;  // mutex
const int kFail = 10007;     // mutex
const int kUnlock = 10009;   // mutex
const int kShop = 10008;
const int kToast = 10004;  // several instances allowed
const char* kShopAsset = "Assets/GameMain/Resources/UI/UIForms/UIShop#10008.prefab";
}  // namespace

// Of three requests behind the open form only two are queued: the repeated one also answers -1,
// but neither adds an entry nor replaces the waiting user data.
TEST_F(UIExtensionTest, AMutexFormAskedForWhileAnotherIsShownWaitsWithItsFirstUserDataUntilThatOneCloses)
{
    ASSERT_GT(Open(kSuccess, std::string("won")).value_or(0), 0);
    EXPECT_TRUE(Mirova::UIExtension::HasMutexUI());
    EXPECT_EQ(Open(kFail, std::string("first ask")), -1);
    EXPECT_EQ(Open(kFail, std::string("second ask")), -1);
    EXPECT_EQ(Open(kUnlock, std::string("later")), -1);
    ASSERT_EQ(Registry().GetCacheUIInfo().size(), 2u);
    EXPECT_EQ(UserText(Registry().GetUIInfoFromCache(kFail)->userData), "first ask");
    // A queued form does not count as existing until it is taken off the queue.
    EXPECT_FALSE(Registry().IsExist(kFail));
    Tick(3);
    // Frames alone do not release the queue; only the end of the mutex form does.
    EXPECT_TRUE(JournalOf("UIFailDialog").empty());

    Mirova::UIExtension::CloseUIForm(*ui, Form(kSuccess));
    Tick(3);
    EXPECT_EQ(JournalOf("UIFailDialog.Open"), std::vector<std::string>{"UIFailDialog.Open:first ask"});
    EXPECT_TRUE(JournalOf("UIUnlockClothes").empty()) << "one queued form per close";
    ASSERT_EQ(Registry().GetCacheUIInfo().size(), 1u);

    // The queue goes in order of asking: closing the form that came off it first brings up the
    // next one.
    Get(kFail)->Close();
    Tick(3);
    EXPECT_EQ(JournalOf("UIUnlockClothes.Open"), std::vector<std::string>{"UIUnlockClothes.Open:later"});
    EXPECT_TRUE(Registry().GetCacheUIInfo().empty());
}

// Only the end of a mutex form may move the queue. The shop is not one, so its close leaves the
// waiting form where it is, though its inner panel has to be closed and recycled with it.
TEST_F(UIExtensionTest, ClosingANonMutexFormLeavesTheQueueAndStillClosesItsSubPanels)
{
    WriteForm(kShop, ProbeTemplate("UIShop", R"(,
        {"name": "Panel", "components": [{"type": "InnerFormLoader", "innerformId": 20901}]})"));
    Open(kSuccess);
    Open(kShop);
    Tick(3);
    EXPECT_EQ(Open(kFail, std::string("waits")), -1);

    // Drops the entries from opening, so that the comparison below sees only what the close
    // causes.
    journal.clear();
    Get(kShop)->Close();
    Tick(3);
    EXPECT_EQ(JournalOf("Inner"), (std::vector<std::string>{"Inner.Close", "Inner.Recycle"}));
    EXPECT_EQ(Registry().GetCacheUIInfo().size(), 1u);
    EXPECT_TRUE(JournalOf("UIFailDialog").empty());
}

TEST_F(UIExtensionTest, OpeningWithoutEnqueueIgnoresTheMutexRule)
{
    Open(kSuccess);
    // The last argument turns queueing off: the form opens beside the mutex form already there and
    // answers a real serial, not -1.
    std::optional<int> serial = Open(kFail, std::string("now"), false);
    ASSERT_TRUE(serial);
    EXPECT_GT(*serial, 0);
    Tick(3);
    EXPECT_TRUE(Get(kSuccess));
    EXPECT_TRUE(Get(kFail));
    EXPECT_TRUE(Registry().GetCacheUIInfo().empty());
}

// A single-instance form refuses a second request both while it loads and once it is open, and the
// first user data stays. Refusal is an empty optional, unlike the -1 of a queued form, so callers
// can tell "dropped" from "waiting".
TEST_F(UIExtensionTest, ASingleInstanceFormLoadingOrOpenAnswersNoValueWhileSeveralToastsMayOpen)
{
    ASSERT_TRUE(Open(kShop, std::string("kept")));
    // No frame has run yet, so the refusal that follows covers the loading state; the one after
    // the ticks covers the open state.
    ASSERT_TRUE(ui->IsLoadingUIForm(kShopAsset));
    EXPECT_FALSE(Open(kShop, std::string("dropped")));
    Tick(3);
    EXPECT_FALSE(Open(kShop, std::string("dropped too")));
    EXPECT_EQ(JournalOf("UIShop.Open"), std::vector<std::string>{"UIShop.Open:kept"});
    EXPECT_EQ(UserText(Registry().GetUIInfo(kShop)->userData), "kept");

    std::optional<int> first = Open(kToast, std::string("a"));
    std::optional<int> second = Open(kToast, std::string("b"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    Tick(3);
    EXPECT_EQ(ui->GetUIForms("Assets/GameMain/Resources/UI/UIForms/UIGlobalToast#10004.prefab").size(), 2u);
}

// A form id without a row and a row without an asset entry both answer no value and leave nothing
// in the shown list. Asking with a group name narrows the search, so a form open in "Default-0" is
// not found in "Dialog-0", and an unknown group simply answers false.
TEST_F(UIExtensionTest, MissingRowsAssetEntriesAndGroupsAnswerNothing)
{
    Engine::LogCapture log;
    EXPECT_FALSE(Open(12345));
    EXPECT_FALSE(Open(kFormWithoutAsset));
    EXPECT_TRUE(Registry().GetShowedUIInfo().empty());
    Open(kShop);
    Tick(3);
    EXPECT_TRUE(Mirova::UIExtension::HasUIForm(*ui, Form(kShop), "Default-0"));
    EXPECT_FALSE(Mirova::UIExtension::HasUIForm(*ui, Form(kShop), "Dialog-0"));
    EXPECT_FALSE(Mirova::UIExtension::HasUIForm(*ui, Form(kShop), "NoSuchGroup"));
    EXPECT_FALSE(Mirova::UIExtension::HasUIForm(*ui, Form(12345)));
    // Closing an unknown form must not touch the ones that are open.
    Mirova::UIExtension::CloseUIForm(*ui, Form(12345));
    EXPECT_TRUE(Get(kShop));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "12345"));
}

TEST_F(UIExtensionTest, AMutexFormWhoseOpenFailedNoLongerHoldsTheQueueBack)
{
    // The template file of the shown mutex form is missing: its open fails a frame later.
    std::filesystem::remove(FilePath("UI/UIForms/UISuccessDialog#10006.prefab"));
    Engine::LogCapture log;
    Open(kSuccess);
    // The first form has not failed yet at this point. It still counts as the shown mutex form, so
    // this request has to wait.
    EXPECT_EQ(Open(kFail, std::string("queued")), -1);
    // Enough frames for the first open to fail and for the queued form to be started and opened in
    // its place.
    Tick(4);
    EXPECT_FALSE(Registry().IsExist(kSuccess));
    EXPECT_EQ(JournalOf("UIFailDialog.Open"), std::vector<std::string>{"UIFailDialog.Open:queued"});
}

// The fallback lets a flow continue when its form never appears. It must run exactly once on
// failure, whether that comes at once or after a wait in the queue, and not at all if the form
// opens or is already open.
TEST_F(UIExtensionTest, AFlowGoesOnOnceWhenItsFormCannotOpenAndNeverWhenItOpens)
{
    using Mirova::UIExtension::OpenUIFormOr;
    int successRan = 0;
    int failRan = 0;
    int unlockRan = 0;
    int missingRan = 0;
    // Opens: the flow needs nothing instead.
    OpenUIFormOr(*ui, Form(kSuccess), std::string("won"), [&] { ++successRan; });
    // Queued behind it, and its template is missing: it fails only once it is taken off the queue.
    std::filesystem::remove(FilePath("UI/UIForms/UIFailDialog#10007.prefab"));
    OpenUIFormOr(*ui, Form(kFail), std::string("lost"), [&] { ++failRan; });
    // No asset entry: at once.
    OpenUIFormOr(*ui, Form(kFormWithoutAsset), {}, [&] { ++missingRan; });
    // Checked before any frame: this failure is reported inside the call itself.
    EXPECT_EQ(missingRan, 1);
    Tick(4);
    ASSERT_NE(Get(kSuccess), nullptr);
    EXPECT_EQ(failRan, 0) << "still waiting in the queue";
    // Asking again for the open form drops the request: the open one carries the flow.
    OpenUIFormOr(*ui, Form(kSuccess), {}, [&] { ++successRan; });

    // Closing takes the waiting form off the queue; only then is its missing template noticed, and
    // its fallback runs.
    Get(kSuccess)->Close();
    Tick(4);
    EXPECT_EQ(failRan, 1);
    EXPECT_FALSE(Registry().IsExist(kFail));
    // A later open of the same type starts afresh: its own fallback only.
    OpenUIFormOr(*ui, Form(kUnlock), {}, [&] { ++unlockRan; });
    Tick(4);
    // Counts are read after every form has settled, so a fallback run late, twice or for the wrong
    // form would show here.
    EXPECT_EQ(successRan, 0);
    EXPECT_EQ(failRan, 1);
    EXPECT_EQ(unlockRan, 0);
    EXPECT_EQ(missingRan, 1);
}

// The close goes to the UI service and not through UIExtension. The registry must still follow:
// the entry is gone before the next frame, and the queue moves on.
TEST_F(UIExtensionTest, AFormClosedThroughTheServiceDirectlyLeavesTheShownListAndLetsTheQueueOn)
{
    Open(kSuccess);
    Tick(3);
    Open(kFail, std::string("next"));
    ui->CloseUIForm(*Get(kSuccess));
    EXPECT_FALSE(Registry().IsExist(kSuccess));
    Tick(3);
    EXPECT_EQ(JournalOf("UIFailDialog.Open"), std::vector<std::string>{"UIFailDialog.Open:next"});
}

// The record is shared between the form and the registry entry and goes back to its pool when the
// last holder lets go, so the usage count shows whether anything still keeps it.
TEST_F(UIExtensionTest, TheRewardShortcutOpensTheGeneralRewardFormWithAPooledRecordThatReturnsOnClose)
{
    const int before = Framework::ReferencePool::GetInfo<Mirova::GeneralRewardData>().usingCount;
    Mirova::MessageManager::Instance().GeneralRewardDialog(3, 50, true, nullptr, nullptr, false);
    Tick(3);
    ProbeForm* form = Get(10103);
    ASSERT_NE(form, nullptr);
    auto shown = Registry().GetUIInfo(10103);
    ASSERT_TRUE(shown);
    const auto* data = std::any_cast<std::shared_ptr<Mirova::GeneralRewardData>>(&shown->userData);
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ItemId, 3);
    EXPECT_EQ((*data)->Count, 50);
    // `shown` is a copy that shares the record, so it would keep the count up after the close.
    // `data` points into it and must not be used from here on.
    shown.reset();

    form->Close();
    Tick(2);
    EXPECT_EQ(Framework::ReferencePool::GetInfo<Mirova::GeneralRewardData>().usingCount, before);
}

namespace
{
// Differs from GameProcedure only in this answer, so switching between the two isolates its effect
// on dialogs.
class NativeProcedure final : public Mirova::ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }
};
class GameProcedure final : public Mirova::ProcedureBase
{
};
}  // namespace

// Under a native procedure OpenDialog opens nothing to click: it calls the confirm callback with
// the user data before returning. Under the other procedure the same parameters must not confirm
// by themselves.
TEST_F(UIExtensionTest, DialogsAreConfirmedAtOnceOnlyWhileTheCurrentProcedureAnswersNatively)
{
    auto* procedures = services->AddComponent<Framework::ProcedureComponent>();
    procedures->AddProcedure(std::make_unique<NativeProcedure>());
    procedures->AddProcedure(std::make_unique<GameProcedure>());
    procedures->SetEntranceProcedure<NativeProcedure>();
    // Lets the entrance procedure become current before a dialog asks for it.
    Tick(1);
    std::vector<std::string> confirmed;
    Mirova::DialogParams params;
    params.UserData = "retry";
    params.OnClickConfirm = [&](const std::any& u) { confirmed.push_back(UserText(u)); };

    Mirova::UIExtension::OpenDialog(params);
    EXPECT_EQ(confirmed, std::vector<std::string>{"retry"});

    procedures->GetProcedureFsm().ChangeState<GameProcedure>();
    Mirova::UIExtension::OpenDialog(params);
    // Still the one entry from the native case.
    EXPECT_EQ(confirmed.size(), 1u);

    Mirova::DialogParams silent;
    Mirova::UIExtension::OpenNativeDialog(silent);  // no confirm callback: nothing to call
}

// Both routines run for half a second. Partway through, the values must lie strictly between start
// and target; after 0.6 seconds they are compared for exact equality, so the last step has to set
// the target itself and not merely come near it.
TEST_F(UIExtensionTest, FadeAndSmoothValueReachTheirTargetExactlyAndStepTowardsItEveryFrame)
{
    Engine::SceneObject* object = world.CreateObject("Widgets");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* slider = object->AddComponent<Engine::Slider>();
    slider->SetMaxValue(10);
    slider->SetValue(10);
    group->SetAlpha(1);
    world.GetRoutines().StartRoutine(*group, Mirova::UIExtension::FadeToAlpha(*group, 0.25f, 0.5f));
    world.GetRoutines().StartRoutine(*slider, Mirova::UIExtension::SmoothValue(*slider, 2, 0.5f));
    Tick(5);
    EXPECT_LT(group->GetAlpha(), 1.0f);
    EXPECT_GT(group->GetAlpha(), 0.25f);
    EXPECT_LT(slider->GetValue(), 10.0f);
    EXPECT_GT(slider->GetValue(), 2.0f);
    TickSeconds(0.6);
    EXPECT_EQ(group->GetAlpha(), 0.25f);
    EXPECT_EQ(slider->GetValue(), 2.0f);

    // No duration: the target at once.
    world.GetRoutines().StartRoutine(*group, Mirova::UIExtension::FadeToAlpha(*group, 0.75f, 0));
    // No frame has run since the start, so a zero duration must finish in the routine's first
    // step, and without dividing by it.
    EXPECT_EQ(group->GetAlpha(), 0.75f);
}

// The item lies 600 below its parent's reference point, so the content has to move up by 600 to
// bring it to the scroller: an item at y -600 gives a content position of y 600.
TEST_F(UIExtensionTest, SnappingMovesTheContentSoTheChildSitsAtTheScrollerAlongItsScrolledAxis)
{
    Engine::SceneObject* view = world.CreateObject("View", ui->GetUIGroup("Default-0")->GetRoot());
    auto* viewRect = &Engine::RectTransform::Require(*view);
    viewRect->SetSizeDelta({400, 400});
    Engine::SceneObject* content = world.CreateObject("Content", view);
    auto* contentRect = &Engine::RectTransform::Require(*content);
    contentRect->SetSizeDelta({400, 2000});
    Engine::SceneObject* item = world.CreateObject("Item", content);
    auto* itemRect = &Engine::RectTransform::Require(*item);
    itemRect->SetAnchoredPosition({30, -600});
    auto* scroller = view->AddComponent<Engine::ScrollRect>();
    scroller->SetContent(contentRect);
    // With horizontal scrolling off only y may change; the item's x of 30 must not shift the
    // content.
    scroller->SetHorizontal(false);
    Tick(1);

    const Engine::Vector2 start = contentRect->GetAnchoredPosition();
    // This only works out the position; SnapTo below is the call that moves the content.
    Engine::Vector2 target = Mirova::UIExtension::SnapToPosition(*scroller, *itemRect);
    EXPECT_FLOAT_EQ(target.y, 600);
    Mirova::UIExtension::SnapTo(*scroller, *itemRect);
    EXPECT_FLOAT_EQ(contentRect->GetAnchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(contentRect->GetAnchoredPosition().x, start.x);

    // Here the position is given outright: with true, the 250 goes to y.
    Mirova::UIExtension::SnapToFixedPosition(*scroller, 250, true);
    EXPECT_FLOAT_EQ(contentRect->GetAnchoredPosition().y, 250);

    // The walk includes the starting object and reaches grandchildren, with each parent before its
    // child.
    std::vector<std::string> visited;
    Mirova::UIExtension::DoWithChildren<Engine::RectTransform>(
        *viewRect, [&](Engine::RectTransform& r) { visited.push_back(r.GetSceneObject().GetName()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"View", "Content", "Item"}));
}

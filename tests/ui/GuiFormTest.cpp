/*
 * Drives forms through the UI service with a probe form that writes its callbacks into a journal,
 * and compares the journal, the event bus, the log and the scene tree with exact expectations. A
 * test typically opens a form by id, ticks three frames so that its template loads, fetches the
 * form and then acts on it. The journal and the services come from the shared fixture, so tests
 * clear the journal before the step they measure. Checks made without a tick in between pin down
 * what happens inside the call, while checks after a tick cover deferred work such as recycling.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UIFormFixture.h"
#include "data/rows/DRSound.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/framework/SoundComponent.h"
#include "shell/Constant.h"
#include "ui/GuiGroupHelper.h"
#include "ui/InnerFormLoader.h"
#include "ui/UIDepth.h"
#include "ui/UIEffectRenderer.h"

using namespace UIFormTest;
using Mirova::Constant;

namespace
{
class GuiFormTest : public UIFormFixture
{
};

// These ids also appear in asset names and bus lines: 10008 loads "UIShop#10008.prefab" and is
// reported on the bus as "10008".
const int kShop = 10008;
const int kReward = 10103;
const int kVideo = 10200;
const int kSuccess = 10006;
}  // namespace

TEST_F(GuiFormTest, OpensByIdAndClosesFromItsCloseButtonWithEveryCallbackInOrder)
{
    // The recorder has to exist before Open, or the open event would be missed. It keeps one line
    // per event with the form's id, so an open followed by a close reads "10008", "10008".
    BusRecorder bus({Constant::Event::GuiFormOpen, Constant::Event::GuiFormClose});
    std::optional<int> serial = Open(kShop, std::string("hello"));
    ASSERT_TRUE(serial);
    EXPECT_GT(*serial, 0);
    // The registry holds the id from the moment the open is requested, before the template has
    // loaded.
    EXPECT_TRUE(Registry().IsExist(kShop));
    Tick(3);

    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    // The order is part of the contract: init, then open with the caller's data, then the depth as
    // group depth and place in the group.
    EXPECT_EQ(journal, (std::vector<std::string>{"UIShop.Init", "UIShop.Open:hello", "UIShop.Depth:0/1"}));
    EXPECT_EQ(bus.Lines(), std::vector<std::string>{"10008"});
    EXPECT_EQ(form->GetFormType(), kShop);
    ASSERT_NE(form->GetCachedCanvas(), nullptr);
    EXPECT_TRUE(form->GetCachedCanvas()->GetOverrideSorting());
    // The first place in a group counts as 1, not 0, so with factors of 10000 and 100 this is 0 *
    // 10000 + 1 * 100 = 100.
    EXPECT_EQ(form->Depth(), 0 * Mirova::GuiGroupHelper::DepthFactor + 1 * Mirova::GuiForm::DepthFactor);
    ASSERT_NE(form->GetCanvasGroup(), nullptr);
    EXPECT_EQ(form->GetCanvasGroup()->GetAlpha(), 1.0f);
    auto* rect = form->GetSceneObject().GetComponent<Engine::RectTransform>();
    // Anchors from (0, 0) to (1, 1) stretch the form over its whole parent.
    EXPECT_EQ(rect->GetAnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->GetAnchorMax(), Engine::Vector2(1, 1));

    journal.clear();
    Tap(kCloseButton);
    // Recycle is absent here although the form has closed; it follows in the next tick. The number
    // after the @ is 1 for a close without a fade and 0 after a finished one.
    EXPECT_EQ(journal, std::vector<std::string>{"UIShop.Close@1"});
    EXPECT_EQ(bus.Lines(), (std::vector<std::string>{"10008", "10008"}));
    EXPECT_FALSE(Mirova::UIExtension::HasUIForm(*ui, Form(kShop)));
    EXPECT_FALSE(Registry().IsExist(kShop));
    Tick(1);
    EXPECT_EQ(JournalOf("UIShop.Recycle").size(), 1u);

    // The pooled instance opens again at once, without a second init.
    journal.clear();
    ASSERT_TRUE(Open(kShop, std::string("again")));
    // No tick precedes this check, so a pooled form runs its open callbacks inside the call,
    // whereas a first open has to wait for its template.
    EXPECT_EQ(journal, (std::vector<std::string>{"UIShop.Open:again", "UIShop.Depth:0/1"}));
    EXPECT_TRUE(JournalOf("UIShop.Init").empty());
}

TEST_F(GuiFormTest, TemplateButtonsRunNamedHandlersOpenFormsAndAnUnknownNameIsReportedOnce)
{
    // The capture starts before the form opens because the warning about the unknown handler is
    // written while the buttons are being bound, not when one is tapped.
    Engine::LogCapture log;
    Open(kSuccess);
    Tick(3);
    ProbeForm* form = Get(kSuccess);
    ASSERT_NE(form, nullptr);
    // Counts afresh on each call, so the same lambda shows one warning after opening and still one
    // after the tap on the unbound button.
    auto reports = [&]
    {
        return std::count_if(log.Entries().begin(), log.Entries().end(),
                             [](const auto& e) {
                                 return e.level == Engine::LogLevel::Warning &&
                                        e.text.find("OnClickNowhere") != std::string::npos;
                             });
    };
    EXPECT_EQ(reports(), 1);
    // The message gives the button's full path in the form, which lets someone find the faulty
    // entry in the template.
    EXPECT_TRUE(log.Contains("UISuccessDialog/Buttons/Nowhere"));

    Tap(kSkipButton);
    Tap(kSkipButton);
    EXPECT_EQ(form->skips, 2);

    // A button without a handler does nothing when tapped: there is no second warning and the form
    // stays open.
    Tap(kNowhereButton);
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(Get(kSuccess));

    Tap(kShopButton);
    // No frames are ticked after the tap, so the new form is still loading, yet its id is
    // registered already. The asset name joins the template's name and the form id with a '#'.
    EXPECT_TRUE(ui->IsLoadingUIForm("Assets/GameMain/Resources/UI/UIForms/UIShop#10008.prefab"));
    EXPECT_TRUE(Registry().IsExist(kShop));
}

TEST_F(GuiFormTest, ListenersAreKeyedByEventAndKeyAndAllLeaveTheBusWhenTheFormCloses)
{
    Open(kShop);
    Tick(3);
    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    const int event = Constant::Event::ShopUIRefresh;
    std::vector<std::string> heard;
    auto listener = [&heard](std::string name)
    { return Mirova::EventDelegate([&heard, name](const Mirova::EventArgs&) { heard.push_back(name); }); };
    // Other parts of the game may listen to this event too, so the test compares with this
    // starting count instead of expecting zero at the end.
    const std::size_t before = Mirova::EventManager::Instance().ListenerCount(event);

    form->AddEventListener(event, listener("first"));
    // Same event and same default key as "first", so this listener replaces it instead of joining
    // it. The "tab" key below makes a separate entry.
    form->AddEventListener(event, listener("second"));
    form->AddEventListener(event, listener("keyed"), "tab");
    EXPECT_TRUE(form->HasEventListener(event));
    EXPECT_TRUE(form->HasEventListener(event, "tab"));
    Mirova::EventManager::Instance().NotifyEvent(event);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyed", "second"}));

    heard.clear();
    // Without a key this removes the default entry alone; the "tab" listener goes on hearing the
    // event.
    form->RemoveEventListener(event);
    Mirova::EventManager::Instance().NotifyEvent(event);
    EXPECT_EQ(heard, std::vector<std::string>{"keyed"});

    heard.clear();
    // Both keys are filled again here, so closing has two listeners to take off the bus. The event
    // is sent right after Close, without a tick, to show that they are gone by the time the call
    // returns.
    form->AddEventListener(event, listener("again"));
    form->Close();
    Mirova::EventManager::Instance().NotifyEvent(event);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(form->HasEventListener(event, "tab"));
    EXPECT_EQ(Mirova::EventManager::Instance().ListenerCount(event), before);
}

TEST_F(GuiFormTest, CloseWithTheFadeFadesAlphaToZeroOverFadeTimeAndThenCloses)
{
    Open(kShop);
    Tick(3);
    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    Engine::CanvasGroup* group = form->GetCanvasGroup();

    journal.clear();
    form->Close(false);
    std::vector<float> alphas;
    // The cast drops a part of a frame, and the loop below stops two frames earlier still, so the
    // form is certain to be in mid-fade when it is checked.
    const int frames = static_cast<int>(Mirova::GuiForm::FadeTime / TestSupport::kFrame);
    for (int i = 0; i < frames - 2; ++i)
    {
        Tick();
        alphas.push_back(group->GetAlpha());
    }
    EXPECT_TRUE(Get(kShop)) << "still open while fading";
    // Sorted from the back means that alpha did not rise from one frame to the next. The two
    // checks after it show that the first tick already lowered alpha and that the last one had not
    // reached zero.
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_GT(alphas.back(), 0.0f);
    EXPECT_LT(alphas.front(), 1.0f);

    // Longer than the rest of the fade, which was left a few frames short.
    TickSeconds(0.2);
    EXPECT_FALSE(Get(kShop));
    EXPECT_EQ(JournalOf("UIShop.Close"), std::vector<std::string>{"UIShop.Close@0"});

    // Opened again it shows at full alpha.
    Tick(1);
    ASSERT_TRUE(Open(kShop));
    // The group pointer taken before the close is still good, because the same instance comes back
    // from the pool. Without a reset on opening it would show the zero alpha that the fade left
    // behind.
    EXPECT_EQ(group->GetAlpha(), 1.0f);
}

TEST_F(GuiFormTest, AFadingCloseOfAPausedFormClosesAtOnce)
{
    Open(kReward);
    Tick(3);
    Open(kVideo);  // pauses the forms below it in the group
    Tick(3);
    ProbeForm* reward = Get(kReward);
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->IsPaused());

    // The fade is asked for, but the form must be gone when the call returns, with no tick run.
    // The @1 in the journal shows that alpha was not touched on the way out.
    reward->Close(false);
    EXPECT_FALSE(Get(kReward));
    EXPECT_EQ(JournalOf("UIGeneralReward.Close"), std::vector<std::string>{"UIGeneralReward.Close@1"});
}

TEST_F(GuiFormTest, EveryCanvasOfTheTreeKeepsItsOffsetFromTheRootAtEachDepthChange)
{
    // The template is written before the form opens, since the offsets are taken from it. The
    // fragment begins with a comma because it continues a list that ProbeTemplate has started.
    // "Hidden" is inactive and has a negative order, which covers canvases that are easily
    // overlooked.
    WriteForm(kShop, ProbeTemplate("UIShop", R"(,
        {"name": "Nested", "components": [{"type": "Canvas", "sortingOrder": 5, "overrideSorting": true}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Canvas", "sortingOrder": -3}]},
        {"name": "Badge", "components": [{"type": "UIDepth", "order": 2}]},
        {"name": "Sparks", "components": [{"type": "UIDepth", "order": 4, "isUI": false}],
         "children": [{"name": "Spark", "components": [{"type": "UIEffectRenderer", "sortingOrder": 9}]}]})"));
    Open(kShop);
    Tick(3);
    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    Engine::SceneObject& root = form->GetSceneObject();
    // Path is relative to the form's root, and the object must have a canvas; a UIDepth entry such
    // as "Badge" gets one without naming it in the template.
    auto order = [&](const char* path)
    { return root.Find(path)->GetComponent<Engine::Canvas>()->GetSortingOrder(); };
    auto spark = [&]
    { return root.Find("Sparks/Spark")->GetComponent<Mirova::UIEffectRenderer>()->GetSortingOrder(); };

    // Group "Default-0" (depth 0), first place: 100.
    EXPECT_EQ(form->Depth(), 100);
    EXPECT_EQ(order("Nested"), 105);
    EXPECT_EQ(order("Hidden"), 97);
    EXPECT_EQ(order("Badge"), 102);
    // The renderer's own 9 gives way to the UIDepth above it: 100 + 4 = 104.
    EXPECT_EQ(spark(), 104);

    // 2 * 10000 + 3 * 100 = 20300, and each offset is added to that: 5 gives 20305 and -3 gives
    // 20297.
    form->OnDepthChanged(2, 3);
    EXPECT_EQ(form->Depth(), 20300);
    EXPECT_EQ(order("Nested"), 20305);
    EXPECT_EQ(order("Hidden"), 20297);
    EXPECT_EQ(order("Badge"), 20302);
    EXPECT_EQ(spark(), 20304);
    EXPECT_TRUE(root.Find("Badge")->GetComponent<Mirova::UIDepth>()->IsRefreshed());

    // Going down again shows that the offsets do not pile up: 10100 + 5 = 10105. Adding to the
    // last value instead of the original offset would drift with each change.
    form->OnDepthChanged(1, 1);
    EXPECT_EQ(order("Nested"), 10105);
    EXPECT_EQ(form->GetOriginalDepth(), 0);
}

TEST_F(GuiFormTest, GroupRootsDrawAtTheirGroupDepthAndFollowDepthChanges)
{
    Tick(1);
    for (Framework::UIGroup* group : ui->GetAllUIGroups())
    {
        auto* helper = group->GetRoot()->GetComponent<Mirova::GuiGroupHelper>();
        ASSERT_NE(helper, nullptr) << group->GetName();
        // A group's root sits at the bottom of its 10000-wide band, and the forms in it start 100
        // above.
        EXPECT_EQ(helper->GetCachedCanvas()->GetSortingOrder(), group->GetDepth() * 10000)
            << group->GetName();
        EXPECT_TRUE(helper->GetCachedCanvas()->GetOverrideSorting());
    }
    Framework::UIGroup* tips = ui->GetUIGroup("Tips-0");
    // The change reaches the root's canvas within the call: 7 * 10000 = 70000.
    tips->SetDepth(7);
    EXPECT_EQ(tips->GetRoot()->GetComponent<Engine::Canvas>()->GetSortingOrder(), 70000);
}

TEST_F(GuiFormTest, SubPanelsLoadBeforeInitAndFollowTheFormThroughOpenCloseAndRecycle)
{
    // Three cases in one form: a panel that loads, an id that cannot be loaded, and an inactive
    // loader with a good id.
    WriteForm(kShop, ProbeTemplate("UIShop", R"(,
        {"name": "Panel", "components": [{"type": "InnerFormLoader", "innerformId": 20901}]},
        {"name": "Broken", "components": [{"type": "InnerFormLoader", "innerformId": 20903}]},
        {"name": "Off", "active": false, "components": [{"type": "InnerFormLoader", "innerformId": 20901}]})"));
    Engine::LogCapture log;
    Open(kShop, std::string("u"));
    Tick(3);
    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    // The panel is initialised and opened ahead of its form at both stages, so the form's own Init
    // can already use it. It gets the same user data, "u".
    EXPECT_EQ(journal, (std::vector<std::string>{"Inner.Init:u", "UIShop.Init", "Inner.Open:u",
                                                 "UIShop.Open:u", "UIShop.Depth:0/1"}));
    auto* loader = form->GetSceneObject().Find("Panel")->GetComponent<Mirova::InnerFormLoader>();
    ASSERT_TRUE(loader->Loaded());
    EXPECT_EQ(loader->GetInnerForm()->AssetId, 20901);
    // Neither the broken nor the inactive loader counts. A failed panel costs a warning with its
    // id but does not keep the form from opening.
    EXPECT_EQ(form->GetInnerForms().size(), 1u);
    EXPECT_FALSE(form->GetSceneObject().Find("Broken")->GetComponent<Mirova::InnerFormLoader>()->Loaded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "20903"));

    journal.clear();
    form->Close();
    Tick(1);
    // Close runs for panel and form first, and the recycling of both follows a tick later, again
    // with the panel ahead.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Inner.Close", "UIShop.Close@1", "Inner.Recycle", "UIShop.Recycle"}));
}

TEST_F(GuiFormTest, PlayUISoundPlaysTheSoundRowsAssetInTheRowsGroupAndRefusesAnUnknownRow)
{
    auto* sounds = services->AddComponent<Framework::SoundComponent>();
    // The name must match the row's SoundGroup below, as that is how a sound finds its group.
    sounds->AddSoundGroup("UISound", 2);
    auto* soundRows = tables->CreateDataTable<Mirova::DRSound>();
    Mirova::DRSound click;
    click.SetId(3006);
    click.AssetId = kSoundAsset;
    click.SoundGroup = "UISound";
    click.Volume = 0.8f;
    click.Priority = 10;
    click.Pitch = 1;
    soundRows->AddDataRow(click);
    WriteFile("Sounds/UIClick.wav", "RIFF");
    Open(kShop);
    Tick(3);
    ProbeForm* form = Get(kShop);
    ASSERT_NE(form, nullptr);
    // Set up after the form has loaded, so the last request it holds further down belongs to the
    // sound.
    TestSupport::ResourceSpy& spy = SpyOnResources();

    std::optional<int> serial = form->PlayUISound(3006);
    ASSERT_TRUE(serial);
    // The serial comes back while the asset is still loading, as no tick has run.
    EXPECT_TRUE(sounds->IsLoadingSound(*serial));
    ASSERT_FALSE(spy.Requests().empty());
    EXPECT_EQ(spy.Requests().back().assetName, "Assets/GameMain/Resources/Sounds/UIClick.wav");
    // The priority of the load request is a constant for UI sounds, separate from the row's own
    // Priority of 10.
    EXPECT_EQ(spy.Requests().back().priority, Constant::AssetPriority::UISoundAsset);

    Engine::LogCapture log;
    // A missing row gives an empty result and a warning with the id, not an exception.
    EXPECT_FALSE(form->PlayUISound(3999));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "3999"));
}

/*
 * Runs the launch page against the built resource tree and checks consent, the loading bar, the
 * two-line policy sentence, its translations and its links, then tests the desktop address opener
 * on its own. The fixture owns a world, a fake clock, a temporary data folder and the procedure
 * object that the page receives on opening. Time passes through Frames, which moves clock and
 * world together. Consent is observed in three places: the procedure's flag, the setting read back
 * from disk, and a counter fed by the start event. Services are reached through static pointers
 * and singletons, so tear-down has to undo what set-up installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/engine/TempFolder.h"
#include "console/GameConsole.h"
#include "data/ConfigExtension.h"
#include "data/DataSetup.h"
#include "data/DataTableExtension.h"
#include "data/rows/DRUIForm.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "shell/ProcedurePreload.h"
#include "state/TimeUtils.h"
#include "state/UserPrefs.h"
#include "ui/LaunchPage.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

using namespace Mirova;
using Framework::Language;

namespace
{
constexpr float kStep = 0.02f;  // seconds of game time per frame here
// Must equal the address in the loaded GlobalConfig, since the link test compares the page's
// address with it.
constexpr const char* kPrivacyPolicy = "https://www.example.com/mirova-runway/privacy";

// The start scene's services by hand, without its procedures (the real preload procedure would
// open the page itself), over the built resource tree with the shipped asset table, UIForm table
// and configuration; saves in a fresh data folder; time from a fake clock.
class LaunchPageTest : public ::testing::Test
{
protected:
    // The order matters: paths, clock and stores come first because the components read them, then
    // the services, then the formats, and the tables last because loading needs both.
    void SetUp() override
    {
        Engine::DataPaths::SetPersistentDataPath(data.Path());
        Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
        // Also done here and not just in TearDown, so that singletons left by another test in the
        // same process cannot leak in.
        ResetSingletons();
        TimeUtils::SetClock(&clock);
        UserPrefs::SetStore(prefs.get());
        // With no opener installed, addresses end up in the recorder, which Opened reads. The
        // recorder outlives a single test, hence the Clear.
        Services::UrlOpener::Install(nullptr);
        Services::UrlOpener::GetRecorder().Clear();
        EventManager::Instance().AddEventListener(Constant::Event::ApplicationStart, m_Started);

        // Templates name their components by type, so the types have to be registered before a
        // form is built from one.
        RegisterGameComponents();
        world = std::make_unique<Engine::World>();
        Engine::SceneObject* services = world->CreateObject("GameRoot");
        GameEntry::Event = services->AddComponent<Framework::EventComponent>();
        GameEntry::Resource = services->AddComponent<Framework::ResourceComponent>();
        services->AddComponent<AssetResourceComponent>();
        GameEntry::DataTable = services->AddComponent<Framework::DataTableComponent>();
        GameEntry::Config = services->AddComponent<Framework::ConfigComponent>();
        GameEntry::Localization = services->AddComponent<Framework::LocalizationComponent>();
        GameEntry::Setting = services->AddComponent<Framework::SettingComponent>();
        // The table and configuration formats must be known before the loads further down can
        // parse anything.
        DataSetup::InstallTableFormats(*GameEntry::DataTable);
        DataSetup::InstallConfigFormat(*GameEntry::Config);
        GameEntry::UI = world->CreateObject("UI")->AddComponent<Framework::UIComponent>();
        // The one group this fixture creates, and so the one the launch page opens in.
        GameEntry::UI->AddUIGroup("Loading-0", 4);
        UIExtension::Install(*GameEntry::UI);
        world->CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();

        // The asset table comes in before the two loads below, which find their files through the
        // resource services.
        AssetTableXMLProvider::Init(FileText(std::string(MIROVA_RESOURCES_DIR) + "/Configs/AssetTable.xml"));
        DataTableExtension::LoadDataTable("UIForm", true, {});
        ConfigExtension::LoadConfig("GlobalConfig", false, {});
        // The loads finish over several frames. The assertion that follows stops the test here if
        // the UIForm table did not arrive, because a fatal failure in SetUp skips the test body.
        Frames(5);
        ASSERT_NE(GameEntry::DataTable->GetDataTable<DRUIForm>(), nullptr);
        // The default for the suite; tests about other languages set theirs before they open the
        // page.
        GameEntry::Localization->SetLanguage(Language::English);
    }
    void TearDown() override
    {
        // The world goes first, while the procedure, clock, stores and static pointers that its
        // components may use are still valid.
        world.reset();
        // The components died with the world, so these pointers would dangle if they were left
        // set.
        GameEntry::Event = nullptr;
        GameEntry::Resource = nullptr;
        GameEntry::DataTable = nullptr;
        GameEntry::Config = nullptr;
        GameEntry::Localization = nullptr;
        GameEntry::Setting = nullptr;
        GameEntry::UI = nullptr;
        // The bus outlives the fixture. The delegate is kept as a member so that the same one can
        // be handed back here.
        EventManager::Instance().RemoveEventListener(Constant::Event::ApplicationStart, m_Started);
        ResetSingletons();
        // Store and clock point at members of this fixture, which are about to be destroyed.
        UserPrefs::SetStore(nullptr);
        TimeUtils::SetClock(nullptr);
        Engine::DataPaths::SetResourceRoot({});
        Engine::DataPaths::SetPersistentDataPath({});
    }
    // Clears process-wide state so that each test starts with no asset table, form registry or
    // message manager from an earlier one.
    static void ResetSingletons()
    {
        AssetTableXMLProvider::ResetForTests();
        AssetTable::DestroyInstance();
        UIFormRegistry::DestroyInstance();
        MessageManager::DestroyInstance();
    }

    // The clock moves before the tick, so code running in the tick already sees the new time. Both
    // advance by the same step and stay in agreement.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            clock.Advance(kStep);
            world->Tick(kStep);
        }
    }
    // Adding 0.5 rounds to the nearest frame, as a plain cast could lose one to floating-point
    // error: 3.94 / 0.02 gives 197 frames, not 196.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

    // Returns null if the form is not open after three frames, which is why callers assert on the
    // result. The page gets a raw pointer to the procedure, so the fixture must keep the procedure
    // alive for as long as the page.
    LaunchPage* Open()
    {
        UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::LaunchUI, std::any(&procedure));
        Frames(3);  // the template loads, then the form opens
        return UIExtension::GetUIForm<LaunchPage>(*GameEntry::UI, UIFormType::LaunchUI);
    }
    // The extra frame lets the closing settle before a loop opens the page again.
    void Close()
    {
        UIExtension::CloseUIForm(*GameEntry::UI, UIFormType::LaunchUI);
        Frames(1);
    }
    // Saved as well as set, so that the value is on disk too, where SavedEula looks for it.
    void StoreEula(bool value)
    {
        GameEntry::Setting->SetBool(Constant::Setting::EULA, value);
        GameEntry::Setting->Save();
    }
    // "EULA" as a fresh store over the data folder reads it from disk.
    bool SavedEula() const { return Engine::SettingsStore(data.Path()).GetBool(Constant::Setting::EULA); }

    // Throws with the path when an object is missing, so a renamed object fails the test with a
    // readable message instead of a null dereference.
    static Engine::SceneObject& Object(LaunchPage& page, const char* path)
    {
        Engine::SceneObject* object = page.GetSceneObject().Find(path);
        if (!object)
            throw std::runtime_error(std::string("the launch page has no '") + path + "'");
        return *object;
    }
    static std::string TextOf(LaunchPage& page, const char* path)
    {
        return Object(page, path).GetComponent<Engine::Text>()->GetText();
    }
    // The pieces (1 … 5) under the second line, in order.
    static std::vector<int> SecondLine(LaunchPage& page)
    {
        std::vector<int> pieces;
        Engine::SceneObject& line = Object(page, "firstLaunch/policyTextContainer_2");
        // The number is the last character of the name, so "policyText_4" gives 4. This works for
        // single digits, which is enough for five pieces.
        for (std::size_t i = 0; i < line.GetChildCount(); ++i)
            pieces.push_back(line.GetChild(i)->GetName().back() - '0');
        return pieces;
    }
    const std::vector<std::string>& Opened() const
    {
        return Services::UrlOpener::GetRecorder().GetOpenedUrls();
    }

    // Declared ahead of prefs because the initialiser of prefs asks for its path; members are
    // built in the order of declaration and destroyed in reverse.
    TempFolder data;
    Engine::FakeClock clock;
    std::unique_ptr<Engine::PreferenceStore> prefs = std::make_unique<Engine::PreferenceStore>(data.Path());
    std::unique_ptr<Engine::World> world;
    // Handed to the page by address. It is destroyed before the world would be by member order
    // alone, so TearDown has to reset the world explicitly.
    ProcedurePreload procedure;
    // Shared with the delegate below, which copies the pointer; it must stay declared before it.
    std::shared_ptr<int> starts = std::make_shared<int>(0);

private:
    // A start event without arguments adds 1 and one with arguments adds 100, so a count of
    // exactly 1 proves both that it was sent once and that it carried nothing.
    EventDelegate m_Started{[count = starts](const EventArgs& args) { *count += args.empty() ? 1 : 100; }};
};
}  // namespace

// Walks the whole first run. Waiting must not count as consent, the click starts the bar, and the
// setting, the procedure's flag and the start event change together when the bar is full.
TEST_F(LaunchPageTest, FirstRunAsksForConsentAndOnlyPlayStartsTheBarThatStoresEulaWhenFull)
{
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Object(*page, "firstLaunch").IsActiveSelf());
    EXPECT_FALSE(Object(*page, "m_Process").IsActiveSelf());
    // First-run bookkeeping is written as the page opens, before the player has agreed to
    // anything.
    EXPECT_EQ(prefs->GetInt("ABTestLaunchInterstitialVersion103"), 1);
    EXPECT_EQ(prefs->GetString("ActivateVersion"), MIROVA_VERSION);
    EXPECT_EQ(prefs->GetString("ActivateDate"), TimeUtils::FormatDateTimeText(TimeUtils::Now()));
    EXPECT_EQ(TextOf(*page, "firstLaunch/playButton/playText"), "PLAY");
    EXPECT_EQ(TextOf(*page, "m_Process/loadingText"), "Loading...");

    // Nothing advances without PLAY.
    Seconds(10);
    EXPECT_FALSE(page->IsLaunching());
    EXPECT_EQ(page->GetProgress(), 0);
    EXPECT_FALSE(procedure.IsAgreed());
    EXPECT_EQ(*starts, 0);

    // The console sees the tree by the fields' names and presses PLAY like a player.
    GameConsole console(*world, [this] { Frames(1); });
    const std::string tree = console.Execute("ui LaunchUI");
    for (const char* name : {"\"playButton\"", "\"firstLaunch\"", "\"m_Process\"", "\"policyText_1\"",
                             "\"policyTextContainer_2\"", "\"m_textShenming\""})
        EXPECT_NE(tree.find(name), std::string::npos) << name;
    // The reply names the object that was hit, which also shows that nothing lies over the button
    // at that point.
    EXPECT_EQ(console.Execute("click LaunchUI playButton"),
              R"(ok {"hit":{"form":"LaunchUI","path":"firstLaunch/playButton"}})");
    EXPECT_TRUE(page->IsLaunching());
    EXPECT_FALSE(Object(*page, "firstLaunch").IsActiveSelf());
    EXPECT_TRUE(Object(*page, "m_Process").IsActiveSelf());

    // 197 frames leave the bar just short of full and the two after them fill it, so the finish is
    // pinned to a window of 0.04 s. A change to the bar's duration or to kStep breaks these
    // numbers.
    Seconds(3.94);
    EXPECT_FALSE(procedure.IsAgreed());
    EXPECT_FALSE(SavedEula());
    Frames(2);  // 3.98 s
    EXPECT_TRUE(procedure.IsAgreed());
    EXPECT_FALSE(page->IsLaunching());
    EXPECT_TRUE(SavedEula());
    EXPECT_EQ(*starts, 1);
    // A full bar must not announce the start again on later frames.
    Seconds(2);
    EXPECT_EQ(*starts, 1);
}

// The setting belongs to a completed bar, not to the press on PLAY, so a player who leaves halfway
// is asked again.
TEST_F(LaunchPageTest, ClosingBeforeTheBarIsFullStoresNothing)
{
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    page->OnPlayButton();
    Seconds(2);
    Close();
    // Together with the 2 s before the close this outlasts the bar, so anything still running
    // after the close would show up below.
    Seconds(5);
    EXPECT_FALSE(procedure.IsAgreed());
    // Checked in memory and on disk, because a value that was set but not saved would pass the
    // disk check alone.
    EXPECT_FALSE(GameEntry::Setting->GetBool(Constant::Setting::EULA));
    EXPECT_FALSE(SavedEula());
    EXPECT_EQ(*starts, 0);
}

// With the setting already stored, the bar runs without a press on PLAY, and the first-run keys
// stay unwritten.
TEST_F(LaunchPageTest, ALaterRunSkipsThePanelAndStoresTheDefaultVersionOnlyWhenNoneIsStored)
{
    StoreEula(true);
    struct Case
    {
        const char* stored;  // "ActivateVersion" before the page opens
        const char* after;
    };
    // A version that is already stored survives: "0.9.0" is still "0.9.0" after the page has
    // opened.
    for (const Case& c : {Case{"", "1.0.0"}, Case{"0.9.0", "0.9.0"}})
    {
        SCOPED_TRACE(c.stored);
        prefs->SetString("ActivateVersion", c.stored);
        LaunchPage* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Object(*page, "firstLaunch").IsActiveSelf());
        EXPECT_TRUE(Object(*page, "m_Process").IsActiveSelf());
        EXPECT_TRUE(page->IsLaunching());
        // The frames inside Open have already moved the bar.
        EXPECT_GT(page->GetProgress(), 0);
        EXPECT_EQ(prefs->GetString("ActivateVersion"), c.after);
        // The store is shared by both rounds, so a key written in the first would still be found
        // in the second.
        EXPECT_FALSE(prefs->HasKey("ABTestLaunchInterstitialVersion103"));
        EXPECT_FALSE(prefs->HasKey("ActivateDate"));
        Close();
    }
}

TEST_F(LaunchPageTest, TheConsentSentenceIsLaidOutOnTwoLinesByLanguage)
{
    struct Case
    {
        Language language;
        const char* firstPiece;
        // Numbers of the pieces on the second line; the rest of the five stay on the first.
        // Spanish with {4, 5} breaks after the third piece, and an empty list means one line.
        std::vector<int> secondLine;
    };
    // Two rules meet here: French, Spanish and Indonesian break at a place that depends on the
    // language, while English loses its last piece because of its width.
    const Case cases[] = {
        {Language::French, "Si vous acceptez la", {2, 3, 4, 5}},
        {Language::Spanish, "Si aceptas la", {4, 5}},
        {Language::Indonesian, "Jika Anda menyetujui", {4, 5}},
        // English is wider than the screen on one line: its last piece moves down.
        {Language::English, "If you agree with", {5}},
        {Language::Italian, "If you agree with", {5}},  // no launch texts: English
        {Language::ChineseTraditional, "若您同意", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(Framework::LanguageName(c.language)));
        GameEntry::Localization->SetLanguage(c.language);
        // The page is opened afresh for each language and closed at the end of the round, so the
        // pieces start from the template's layout and not from the previous split.
        LaunchPage* page = Open();
        ASSERT_NE(page, nullptr);
        Frames(2);  // the width rule has had its frames
        EXPECT_EQ(TextOf(*page, "firstLaunch/policyTextContainer/policyText_1"), c.firstPiece);
        EXPECT_EQ(SecondLine(*page), c.secondLine);
        Close();
    }
    // Once more in Italian, to show that the fallback to English covers the other texts and not
    // just the first piece.
    GameEntry::Localization->SetLanguage(Language::Italian);
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(*page, "m_textShenming"),
              "The app store is not a sponsor of, nor is it involved in, any Pebble Fling promotions, "
              "competitions or prizes.");
    // The colour tag and the spaces on both sides belong to the text itself; the spaces separate
    // the link from its neighbours.
    EXPECT_EQ(TextOf(*page, "firstLaunch/policyTextContainer/policyText_2"),
              " <color=yellow>Privacy Policy</color> ");
}

// Checks the texts directly by key and language on one open page, so the language in use does not
// matter here.
TEST_F(LaunchPageTest, EveryLaunchLanguageHasEveryTextAndNoneNamesAStoreVendor)
{
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    for (Language language :
         {Language::English, Language::German, Language::Spanish, Language::French, Language::Indonesian,
          Language::Japanese, Language::Korean, Language::PortuguesePortugal, Language::Russian,
          Language::Thai, Language::ChineseTraditional, Language::Vietnamese})
        for (const char* key : {"policyText_1", "policyText_2", "policyText_3", "policyText_4",
                                "policyText_5", "loadingText", "playText", "statementGoogleText"})
        {
            SCOPED_TRACE(std::string(Framework::LanguageName(language)) + " " + key);
            // A fatal check, because the next line dereferences the result.
            ASSERT_TRUE(page->HasLocationText(key, language));
            std::string text = *page->GetLocationText(key, language);
            // Lower case makes the search independent of spelling. The parameter is an unsigned
            // char because tolower is undefined for negative values, and the bytes of UTF-8 text
            // outside ASCII are negative where char is signed.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            EXPECT_EQ(text.find("google"), std::string::npos);
        }
}

TEST_F(LaunchPageTest, AFirstLineWiderThanTheScreenSendsTheLastPieceToTheSecondLine)
{
    GameEntry::Localization->SetLanguage(Language::ChineseTraditional);  // one line fits
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    Frames(2);
    EXPECT_EQ(SecondLine(*page), std::vector<int>{});
    // Changes the text behind the page's back, so the move can come only from the width rule at
    // work on later frames, not from the layout done on opening.
    Object(*page, "firstLaunch/policyTextContainer/policyText_1")
        .GetComponent<Engine::Text>()
        ->SetText("若您已閱讀、理解並同意以下每一項條款的全部內容");
    Frames(1);
    EXPECT_EQ(SecondLine(*page), std::vector<int>{5});
    // Two more frames must change nothing: piece 5 does not jump back now that the first line is
    // shorter, and piece 4 does not follow it.
    Frames(2);
    EXPECT_EQ(SecondLine(*page), std::vector<int>{5});
}

// Checks real rectangles after layout, so a longer translation that overflows the screen or pushes
// a link onto PLAY fails here with its language in the trace.
TEST_F(LaunchPageTest, InEveryLanguageTheSentenceFitsTheScreenAndEachLinkIsAFullTouchTargetClearOfPlay)
{
    using Engine::TextAnchor;
    auto rectOf = [](LaunchPage& page, const std::string& path)
    { return Object(page, path.c_str()).GetComponent<Engine::RectTransform>()->GetWorldRect(); };
    for (Language language :
         {Language::English, Language::German, Language::Spanish, Language::French, Language::Indonesian,
          Language::Japanese, Language::Korean, Language::PortuguesePortugal, Language::Russian,
          Language::Thai, Language::ChineseTraditional, Language::Vietnamese})
    {
        SCOPED_TRACE(std::string(Framework::LanguageName(language)));
        GameEntry::Localization->SetLanguage(language);
        LaunchPage* page = Open();
        ASSERT_NE(page, nullptr);
        Frames(2);
        // The page's own width stands for the screen, in the same units as the rectangles below.
        const float screen =
            page->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldRect().width;
        const Engine::Rect play = rectOf(*page, "firstLaunch/playButton");
        const Engine::Rect first = rectOf(*page, "firstLaunch/policyTextContainer");
        const Engine::Rect second = rectOf(*page, "firstLaunch/policyTextContainer_2");
        EXPECT_LE(first.width, screen);
        EXPECT_LE(second.width, screen);
        EXPECT_GE(second.YMax(), play.YMax());  // both lines above PLAY, the second under the first
        // Y grows upwards, so the top of the second line may not pass the bottom of the first. The
        // 0.01 allows for float rounding.
        EXPECT_LE(second.YMax(), first.y + 0.01f);
        for (const char* link : {"policyText_2", "policyText_4"})
        {
            // A link may be on either line: piece 2 is on the first in English and on the second
            // in French. The plain Find returns null for the wrong line, and Object then throws if
            // the piece is on neither.
            Engine::SceneObject* piece =
                page->GetSceneObject().Find("firstLaunch/policyTextContainer/" + std::string(link));
            if (!piece)
                piece = &Object(*page, ("firstLaunch/policyTextContainer_2/" + std::string(link)).c_str());
            const Engine::Rect r = piece->GetComponent<Engine::RectTransform>()->GetWorldRect();
            EXPECT_GE(r.width, 88 - 0.01f) << link;  // 44 px on a 360-pixel-wide phone
            EXPECT_GE(r.height, 88 - 0.01f) << link;
            // The bottom of the link must not be below the top of PLAY, or a tap could be meant
            // for either.
            EXPECT_GE(r.y, play.YMax()) << link;
        }
        Close();
    }

    // The words hug the edge the lines share; a line's first piece takes the room the estimate
    // leaves on its left and its last piece that on its right (a first piece ending in a space
    // is centred: the space is its gap to the next).
    struct Case
    {
        Language language;
        // Lower anchors on the first line and upper ones on the second draw the two lines
        // together. The lengths repeat the split: 4 + 1 pieces in English and 1 + 4 in French.
        std::vector<TextAnchor> first, second;  // by piece, in line order
    };
    const Case cases[] = {
        {Language::English,
         {TextAnchor::LowerRight, TextAnchor::LowerCenter, TextAnchor::LowerCenter, TextAnchor::LowerLeft},
         {TextAnchor::UpperCenter}},
        {Language::French,
         {TextAnchor::LowerCenter},
         {TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::UpperCenter, TextAnchor::UpperLeft}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(Framework::LanguageName(c.language)));
        GameEntry::Localization->SetLanguage(c.language);
        LaunchPage* page = Open();
        ASSERT_NE(page, nullptr);
        Frames(2);
        // Reads the children in order, which is the order on the line, so a misplaced piece fails
        // the comparison as well.
        auto alignments = [&](const char* line)
        {
            std::vector<TextAnchor> out;
            Engine::SceneObject& container = Object(*page, line);
            for (std::size_t i = 0; i < container.GetChildCount(); ++i)
                out.push_back(container.GetChild(i)->GetComponent<Engine::Text>()->GetAlignment());
            return out;
        };
        EXPECT_EQ(alignments("firstLaunch/policyTextContainer"), c.first);
        EXPECT_EQ(alignments("firstLaunch/policyTextContainer_2"), c.second);
        Close();
    }
}

TEST_F(LaunchPageTest, PolicyLinksOpenTheConfiguredAddressThroughTheRecordingBrowser)
{
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(LaunchPage::GetPrivacyPolicyUrl(), kPrivacyPolicy);
    // Both links lead to the same configured address, so it appears twice in the expected list.
    Object(*page, "firstLaunch/policyTextContainer/policyText_2").GetComponent<Engine::Button>()->Click();
    Object(*page, "firstLaunch/policyTextContainer/policyText_4").GetComponent<Engine::Button>()->Click();
    // Four addresses are asked for and three are recorded: the javascript one is dropped before it
    // reaches the opener.
    page->OnClickLink("javascript:alert(1)");
    page->OnClickLink("https://example.org/help");
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{kPrivacyPolicy, kPrivacyPolicy, "https://example.org/help"}));
    EXPECT_FALSE(page->IsLaunching());  // the links are not consent
}

// Refusal and failure to start both return false, so the log tells them apart. The refused list
// covers other schemes, addresses without a host, blanks and line breaks, and text that a program
// could read as an option. At the end, a scheme in capitals with a query is accepted.
TEST(DesktopUrlOpenerTest, RefusesAnythingButAnHttpAddressAndStartsTheOpenerWithTheAddressAsItsArgument)
{
    // A missing program: a refused address never gets as far as starting it.
    Services::DesktopUrlOpener missing("mirova-no-such-opener");
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "https://", "http:///path",
          "https://example.org/a b", "https://example.org/\n--help", "--help", ""})
    {
        SCOPED_TRACE(url);
        // A new capture for each address, so that a message from an earlier round cannot satisfy
        // the check.
        Engine::LogCapture log;
        EXPECT_FALSE(missing.OpenURL(url));
        EXPECT_TRUE(log.Contains("refused to open"));
    }
    Engine::LogCapture log;
    // A well-formed address passes the check and reaches the missing program, which gives the
    // other message.
    EXPECT_FALSE(missing.OpenURL("https://example.org"));
    EXPECT_TRUE(log.Contains("cannot start 'mirova-no-such-opener'"));
    // A harmless stand-in for xdg-open takes a good address.
    EXPECT_TRUE(Services::DesktopUrlOpener("true").OpenURL("HTTPS://example.org/privacy?lang=en"));
}

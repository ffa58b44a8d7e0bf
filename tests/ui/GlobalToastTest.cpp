// The toast form with its shipped template, over a UIForm table whose toast row allows several
// instances or one: each shown toast closes 2 s of game time after it opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/rows/DRUIForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/ResourceFixture.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/GameComponents.h"
#include "shell/MessageManager.h"
#include "ui/GlobalToast.h"
#include "ui/UIExtension.h"
#include "ui/UIFormRegistry.h"

namespace
{
using Mirova::GlobalToast;

constexpr const char* kTemplate = "UI/UIForms/UIGlobalToast#10004.prefab";
constexpr const char* kAsset = "Assets/GameMain/Resources/UI/UIForms/UIGlobalToast#10004.prefab";

// Reads the whole template into a string. A file that cannot be opened gives an empty string,
// which the fixture's constructor reports as a failure.
std::string ShippedTemplate()
{
    std::ifstream in(std::string(MIROVA_CONTENT_DIR) + "/" + kTemplate);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parameter: the toast row's AllowMultiInstance.
class GlobalToastTest : public TestSupport::ResourceFixture, public ::testing::WithParamInterface<bool>
{
protected:
    GlobalToastTest()
    {
        Mirova::RegisterGameComponents();
        // The tables and managers reset here are process-wide and outlive a fixture, so they are
        // cleared before the setup as well as in the destructor.
        Reset();
        auto* rows =
            services->AddComponent<Framework::DataTableComponent>()->CreateDataTable<Mirova::DRUIForm>();
        Mirova::DRUIForm row;
        row.SetId(10004);
        row.AssetName = "UIGlobalToast";
        row.UIGroupName = "Tips";
        // The only difference between the two runs of each test: whether a second toast may open
        // while one is showing.
        row.AllowMultiInstance = GetParam();
        rows->AddDataRow(row);
        Mirova::AssetTableXMLProvider::Init(
            R"(<AssetTable><AssetInfos><AssetInfo AID="10004" NWE="UIGlobalToast#10004" )"
            R"(RPA="Assets/GameMain/Resources/UI/UIForms" EXT="prefab"/></AssetInfos></AssetTable>)");
        const std::string shipped = ShippedTemplate();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_FALSE(shipped.empty()) << "the shipped toast template was not found";
        WriteFile(kTemplate, shipped);
        ui = world.CreateObject("UI")->AddComponent<Framework::UIComponent>();
        ui->AddUIGroup("Tips-0", 3);
        Mirova::UIExtension::Install(*ui);
    }
    ~GlobalToastTest() override { Reset(); }

    static void Reset()
    {
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        Mirova::UIFormRegistry::DestroyInstance();
        Mirova::MessageManager::DestroyInstance();
    }

    // Takes std::any so that a test can also pass something that is not a string. The result is
    // empty when no toast was opened, as for a second one under the single-instance row.
    std::optional<int> Open(const std::any& text)
    {
        return Mirova::UIExtension::OpenUIForm(*ui, Mirova::UIFormType::GlobalToast, text);
    }
    // The open toasts' texts, sorted.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (Framework::UIFormLogic* form : ui->GetUIForms(kAsset))
            if (auto* toast = dynamic_cast<GlobalToast*>(form); toast && toast->GetTextLab())
                texts.push_back(toast->GetTextLab()->GetText());
        // Sorted so that the comparisons do not depend on the order in which the UI component
        // lists its forms.
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Runs frames until a toast showing `text` is open; answers the game time it opened at.
    double RunUntilShown(const std::string& text)
    {
        // Looks before each tick, so a toast that is already up returns the current time without
        // running a frame. After ten frames without it the failure is recorded and 0 returned, but
        // the test goes on.
        for (int i = 0; i < 10; ++i)
        {
            for (const std::string& shown : Shown())
                if (shown == text)
                    return world.GetTime().time;
            Tick();
        }
        ADD_FAILURE() << "no toast showed '" << text << "'";
        return 0;
    }
    void RunUntil(double time)
    {
        // Stops at the first frame at or past the time, so it can overshoot by part of a frame; a
        // time already passed runs nothing.
        while (world.GetTime().time < time)
            Tick();
    }

    Framework::UIComponent* ui = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Row, GlobalToastTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "MultiInstance" : "SingleInstance"; });

TEST_P(GlobalToastTest, EachShownToastClosesTwoSecondsAfterItOpened)
{
    ASSERT_TRUE(Open(std::string("Not Enough Coins!")));
    const double first = RunUntilShown("Not Enough Coins!");
    RunUntil(first + 0.5);

    // A second toast while the first shows: beside it, or dropped, by the row.
    const std::optional<int> second = Open(std::string("Again"));
    EXPECT_EQ(second.has_value(), GetParam());
    // Under the single-instance row no second toast will come, and waiting for one would record a
    // failure.
    const double secondOpened = GetParam() ? RunUntilShown("Again") : 0;
    EXPECT_EQ(Shown().size(), GetParam() ? 2u : 1u);

    const double frame = TestSupport::kFrame;
    // The checks sit two frames either side of the closing time, as time moves in whole frames and
    // the opening is only known to the frame.
    RunUntil(first + GlobalToast::ShowSeconds - 2 * frame);
    const std::vector<std::string> both{"Again", "Not Enough Coins!"}, firstOnly{"Not Enough Coins!"};
    EXPECT_EQ(Shown(), GetParam() ? both : firstOnly) << "still open just before its 2 s";
    RunUntil(first + GlobalToast::ShowSeconds + 2 * frame);
    // The second toast opened at least half a second after the first, so it must outlast it: each
    // toast keeps its own time.
    EXPECT_EQ(Shown(), GetParam() ? std::vector<std::string>{"Again"} : std::vector<std::string>{});
    if (GetParam())
    {
        RunUntil(secondOpened + GlobalToast::ShowSeconds - 2 * frame);
        EXPECT_EQ(Shown(), std::vector<std::string>{"Again"});
        RunUntil(secondOpened + GlobalToast::ShowSeconds + 2 * frame);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_P(GlobalToastTest, AToastOpenedAgainWaitsItsFullTimeAndOneWithoutTextClosesAtOnce)
{
    // Closed early by its caller, then opened again: the first open's timer no longer counts.
    ASSERT_TRUE(Open(std::string("one")));
    const double opened = RunUntilShown("one");
    // The first toast would have closed at opened + ShowSeconds. The second opens about 1.5 s
    // after the first, so when that moment passes it is only about half a second old and must
    // still be there.
    Mirova::UIExtension::CloseUIForm(*ui, Mirova::UIFormType::GlobalToast);
    Tick();
    RunUntil(opened + 1.5);
    ASSERT_TRUE(Open(std::string("two")));
    const double reopened = RunUntilShown("two");
    RunUntil(opened + GlobalToast::ShowSeconds + 2 * TestSupport::kFrame);
    EXPECT_EQ(Shown(), std::vector<std::string>{"two"});
    RunUntil(reopened + GlobalToast::ShowSeconds + 2 * TestSupport::kFrame);
    EXPECT_TRUE(Shown().empty());

    Engine::LogCapture log;
    // An int instead of a string: the opening itself is accepted, and the toast then has to close
    // by itself and log why.
    ASSERT_TRUE(Open(42));
    Tick(5);
    // Asks the UI component directly, because Shown leaves out forms that have no text label.
    EXPECT_TRUE(ui->GetUIForms(kAsset).empty());
    EXPECT_TRUE(log.Contains("opened without a text"));
}

}  // namespace

// The host side's loading indicator and toast as the game's own forms, with their shipped
// templates: the spinner shows once however often it is asked for, goes at once (also while it
// is still loading) and turns; toasts show side by side and close by themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analytics/NativeSample.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "support/ShippedForms.h"
#include "ui/GlobalToast.h"
#include "ui/LoadingUI.h"

namespace
{
using Mirova::NativeSample;

class NativeSampleTest : public TestSupport::ShippedFormsFixture
{
protected:
    NativeSampleTest()
        : ShippedFormsFixture(
              {{10004, "UIGlobalToast", "Tips", true}, {10010, "UILoading", "Loading", false}})
    {
    }
    ~NativeSampleTest() override { NativeSample::dismissNativeLoading(); }

    std::vector<Mirova::LoadingUI*> Spinners() const { return Open<Mirova::LoadingUI>(10010, "UILoading"); }
    // The spinner's turn about its axis, in degrees from 0 to 360.
    float SpinnerAngle() const
    {
        const auto spinners = Spinners();
        if (spinners.size() != 1 || !spinners[0]->GetLoading())
            return NAN;
        const float z = spinners[0]->GetLoading()->GetTransform().GetLocalEulerAngles().z;
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }
};

TEST_F(NativeSampleTest, TheLoadingIndicatorShowsOnceAndGoesAtOnceEvenWhileItLoads)
{
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());
    // Dismissed before its form had loaded: it never appears.
    NativeSample::showNativeLoading();
    EXPECT_TRUE(NativeSample::IsNativeLoadingShown()) << "counts as shown while its form loads";
    NativeSample::dismissNativeLoading();
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());
    Tick(10);
    EXPECT_TRUE(Spinners().empty());
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());

    // Asked for again and again: one spinner.
    NativeSample::showNativeLoading();
    NativeSample::showNativeLoading();
    Tick(5);
    NativeSample::showNativeLoading();
    Tick(5);
    ASSERT_EQ(Spinners().size(), 1u);
    EXPECT_TRUE(NativeSample::IsNativeLoadingShown());
    EXPECT_EQ(Spinners()[0]->GetUIGroup()->GetName(), "Loading-0");

    NativeSample::dismissNativeLoading();
    EXPECT_TRUE(Spinners().empty());
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());
    NativeSample::dismissNativeLoading();  // a second dismiss changes nothing
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());

    // Shown again from the pool.
    NativeSample::showNativeLoading();
    Tick(2);
    EXPECT_EQ(Spinners().size(), 1u);
}

TEST_F(NativeSampleTest, TheSpinnerTurnsAFullCircleBackwardsEveryFiveSeconds)
{
    NativeSample::showNativeLoading();
    Tick(5);
    ASSERT_EQ(Spinners().size(), 1u);
    // Game time from the frame its turn began; -90 degrees a quarter of the way round.
    const double began = world.GetTime().time;
    const float first = SpinnerAngle();
    TickSeconds(Mirova::LoadingUI::TurnSeconds / 4);
    const double quarter = (world.GetTime().time - began) / Mirova::LoadingUI::TurnSeconds;
    EXPECT_NEAR(std::fmod(first - SpinnerAngle() + 360.0f, 360.0f), 360.0 * quarter, 3.0)
        << "turns clockwise (negative about its axis)";
    TickSeconds(Mirova::LoadingUI::TurnSeconds * 3 / 4);
    const double full = (world.GetTime().time - began) / Mirova::LoadingUI::TurnSeconds;
    EXPECT_NEAR(std::fmod(first - SpinnerAngle() + 720.0f, 360.0f), std::fmod(360.0 * full, 360.0), 3.0)
        << "still turning after a whole turn";
}

TEST_F(NativeSampleTest, ToastsShowSideBySideAndCloseByThemselves)
{
    NativeSample::showNativeToast("Saved");
    NativeSample::showNativeToast("");  // nothing to show
    NativeSample::showNativeToast("再试一次");
    Tick(5);
    EXPECT_EQ(NativeSample::GetShownNativeToasts(), (std::vector<std::string>{"Saved", "再试一次"}));
    TickSeconds(Mirova::GlobalToast::ShowSeconds + 0.2);
    EXPECT_TRUE(NativeSample::GetShownNativeToasts().empty());
}

TEST(NativeSampleWithoutUI, EachCallLogsOneLineAndShowsNothing)
{
    Engine::LogCapture log;
    NativeSample::showNativeLoading();
    NativeSample::dismissNativeLoading();
    NativeSample::showNativeToast("hello");
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());
    EXPECT_TRUE(NativeSample::GetShownNativeToasts().empty());
    ASSERT_EQ(log.Entries().size(), 3u);
    for (const char* call : {"showNativeLoading", "dismissNativeLoading", "showNativeToast"})
        EXPECT_TRUE(log.Contains(std::string("NativeSample.") + call + ": no UI service")) << call;
}

TEST(NativeSampleStorePage, TheStoreAddressGoesToTheBrowserOpenerAndNoneOpensNothing)
{
    auto& recorder = Services::UrlOpener::GetRecorder();
    Services::UrlOpener::Install(nullptr);
    const std::size_t before = recorder.GetOpenedUrls().size();
    Engine::LogCapture log;
    NativeSample::JumpToGPStore();  // no build info in a test: no address
    NativeSample::JumpToStorePage("");
    NativeSample::JumpToStorePage("market://details?id=x");
    NativeSample::JumpToStorePage("https://store.example/app/mirova");
    ASSERT_EQ(recorder.GetOpenedUrls().size(), before + 1);
    EXPECT_EQ(recorder.GetOpenedUrls().back(), "https://store.example/app/mirova");
    int unset = 0;
    for (const auto& entry : log.Entries())
        unset += entry.text.find("NativeSample.JumpToGPStore: the build sets no AndroidAppUrl") !=
                 std::string::npos;
    EXPECT_EQ(unset, 2) << "one line for each call without an address";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "market://details?id=x")) << "refused by the opener";
}

}  // namespace

// The main form's score bar (fill, score, multiplier, star colour) and progress bar (fill and
// percentage, at once or tweened).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "screens/ComboProgressUI.h"
#include "screens/GameProcess.h"
#include "shell/GameComponents.h"

namespace
{

// Builds a score bar and a progress bar from JSON in a bare world and steps it in frames of this
// length. Texts follow a call at once, while tweened fills need ticks, so the checks on fills
// mostly come after Seconds. The game's components have to be registered before the JSON is
// instantiated.
constexpr double kFrame = 1.0 / 60;

class ScoreBarsTest : public ::testing::Test
{
protected:
    // Registration lets Instantiate resolve type names such as "ComboProgressUI" and "GameProcess"
    // in the JSON.
    ScoreBarsTest() { Mirova::RegisterGameComponents(); }

    // Assembles the bar with the children that its component refers to by path, such as "Bg/Mask".
    // Gives null when the world could not instantiate it.
    Mirova::ComboProgressUI* MakeBar()
    {
        auto rect = [](const char* name, float height, nlohmann::json extra = nlohmann::json::array())
        {
            // The extra pair of braces matters: nlohmann reads a list of pairs that start with a
            // string as an object, and the outer braces make an array holding that one object, to
            // which the loop can append.
            nlohmann::json components = {{{"type", "RectTransform"}, {"sizeDelta", {40, height}}}};
            for (auto& c : extra)
                components.push_back(c);
            return nlohmann::json{{"name", name}, {"components", components}};
        };
        nlohmann::json bar = rect("Bar", 300,
                                  {{{"type", "ComboProgressUI"},
                                    {"bg", "Bg"},
                                    {"mask", "Bg/Mask"},
                                    {"face", "Bg/Face"},
                                    {"rateText", "Rate"},
                                    {"totalText", "Total"}}});
        nlohmann::json bg = rect("Bg", 300);
        bg["children"] = {rect("Mask", 0), rect("Face", 10)};
        nlohmann::json rate = rect("Rate", 20, {{{"type", "Text"}, {"text", ""}}});
        // The multiplier starts hidden, so the test can tell that SetPercentage shows it.
        rate["active"] = false;
        bar["children"] = {bg, rate, rect("Total", 20, {{{"type", "Text"}, {"text", "0"}}})};
        Engine::SceneObject* object = world.Instantiate(bar, nullptr, "score bar");
        return object ? object->GetComponent<Mirova::ComboProgressUI>() : nullptr;
    }

    // Turns seconds into whole frames. Adding 0.5 before the cut rounds to the nearest, so 0.3 s
    // gives 18 frames even if the division lands just below 18.
    void Seconds(double s)
    {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i)
            world.Tick(kFrame);
    }

    Engine::World world;
};

TEST_F(ScoreBarsTest, TheScoreBarFillsToTheScoreOverSixtyAndShowsTheMultiplierUpToTen)
{
    Mirova::ComboProgressUI* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    struct Case
    {
        int score;
        float height;  // of the 300-high background
        const char* rate;
    };
    // The height is score / 60 * 300, kept within 0 and 300: 9 gives 45, and 95 stays at 300. The
    // multiplier is 1 plus the whole tens, from 1 to 10: 30 gives x4, 95 gives x10, and 250 is
    // held there. A score of -20 empties the bar and gives x1, yet the total still reads -20.
    const Case cases[] = {{0, 0, "x1"},    {9, 45, "x1"},    {10, 50, "x2"},    {30, 150, "x4"},
                          {60, 300, "x7"}, {95, 300, "x10"}, {250, 300, "x10"}, {-20, 0, "x1"}};
    for (const Case& c : cases)
    {
        bar->SetPercentage(c.score);
        EXPECT_TRUE(bar->rateText->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(bar->totalText->GetText(), std::to_string(c.score));
        EXPECT_EQ(bar->rateText->GetText(), c.rate) << c.score;
        // Long enough for the tween to end, so each case starts from the final height of the one
        // before.
        Seconds(0.3);
        EXPECT_NEAR(bar->mask->GetSize().y, c.height, 1e-3f) << c.score;
        // The face rides on the upper edge of the fill: its y equals the height of the mask.
        EXPECT_NEAR(bar->face->GetAnchoredPosition().y, c.height, 1e-3f) << c.score;
    }

    // The fill moves from where it is: half-way through the tween it is between the two heights.
    bar->SetPercentage(0);
    // Lets the fill settle at 0 first, which gives the half-way check a known start.
    Seconds(0.3);
    bar->SetPercentage(60);
    Seconds(0.1);
    EXPECT_GT(bar->mask->GetSize().y, 0);
    EXPECT_LT(bar->mask->GetSize().y, 300);

    bar->BecomeStar(true);
    EXPECT_EQ(bar->totalText->GetColor(), Mirova::ComboProgressUI::StarColor);
    bar->BecomeStar(false);
    EXPECT_EQ(bar->totalText->GetColor(), Engine::Color::White());
}

TEST_F(ScoreBarsTest, TheProgressBarShowsAShareAtOnceOrTweensFromTheLastOne)
{
    const nlohmann::json json = {
        {"name", "Progress"},
        {"components",
         {{{"type", "RectTransform"}},
          {{"type", "GameProcess"}, {"playerCursor", "Cursor"}, {"progressText", "Text"}}}},
        {"children",
         {{{"name", "Cursor"},
           {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}, {"fillAmount", 1}}}}},
          {{"name", "Text"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
    auto* progress = world.Instantiate(json, nullptr, "progress")->GetComponent<Mirova::GameProcess>();
    ASSERT_NE(progress, nullptr);

    // With false the fill is set within the call, so no tick is needed before the checks.
    progress->SetUpPlayerProcess(0.5f, false);
    EXPECT_FLOAT_EQ(progress->playerCursor->GetFillAmount(), 0.5f);
    EXPECT_EQ(progress->progressText->GetText(), "50%");
    EXPECT_FLOAT_EQ(progress->currentProgress, 0.5f);

    progress->SetUpPlayerProcess(1.0f, true);
    EXPECT_FLOAT_EQ(progress->playerCursor->GetFillAmount(), 0.5f) << "the tween starts next frame";
    // currentProgress takes the target at once, ahead of the fill that is still at 0.5.
    EXPECT_FLOAT_EQ(progress->currentProgress, 1.0f);
    Seconds(0.1);
    EXPECT_GT(progress->playerCursor->GetFillAmount(), 0.5f);
    EXPECT_LT(progress->playerCursor->GetFillAmount(), 1.0f);
    // Together with the 0.1 s before, this makes 6 + 12 = 18 frames, by which time the fill has
    // reached its target.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(progress->playerCursor->GetFillAmount(), 1.0f);
    EXPECT_EQ(progress->progressText->GetText(), "100%");

    // Without a text only the fill shows; shares round to whole percentages.
    EXPECT_EQ(Mirova::GameProcess::PercentText(0.125f), "13%");
    // In the check above, 0.125 is exact in binary, so it tests a true half: 12.5 goes up to 13.
    EXPECT_EQ(Mirova::GameProcess::PercentText(0), "0%");
    // Clears the reference to show that the text is optional: the next call must still move the
    // fill.
    progress->progressText.Reset();
    progress->SetUpPlayerProcess(0.25f, false);
    EXPECT_FLOAT_EQ(progress->playerCursor->GetFillAmount(), 0.25f);
}

}  // namespace

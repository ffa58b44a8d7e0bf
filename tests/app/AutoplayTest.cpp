// The autoplay bot: what it taps and how it scores a pick (small hand-built rows), and whole
// levels played from the start scene on a fresh data folder, whose lines must add up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "ads/ABTestManager.h"
#include "app/Autoplay.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "shop/ChangeShoesButton.h"
#include "support/AbGroups.h"
#include "ui/UIExtension.h"

using Mirova::ClothesType;
using Mirova::DRBodyParts;
using Mirova::DRTheme;
using MirovaApp::AutoplayStrategy;
using MirovaApp::ChoosePiece;
using MirovaApp::PickPoints;

namespace
{

// Theme 3 scores its own pieces 10, theme 5's 6 and theme 7's 2.
DRTheme Theme()
{
    DRTheme theme;
    theme.SetId(3);
    // The two lists are paired by index. A piece's theme is looked up in the sequence and the
    // score at the same position is its points: theme 5 is at index 1, which gives 6.
    theme.CorrectThemeSequence = {3, 5, 7};
    theme.CorrectThemeScore = {10, 6, 2};
    return theme;
}

DRBodyParts Piece(int id, ClothesType type, int theme)
{
    // Sets only what the tests choose: the id, the type and the theme. The type is stored as an
    // int, hence the cast.
    DRBodyParts piece;
    piece.SetId(id);
    piece.BodyPartType = static_cast<int>(type);
    piece.Theme = theme;
    return piece;
}

TEST(AutoplayPickPoints, FollowTheThemeTableWithTheHairAndEyebrowRules)
{
    // Player and rival have separate columns because the same piece can be worth different points
    // to each, as the hair rows show.
    struct Case
    {
        ClothesType type;
        int pieceTheme;
        int player;
        int rival;
    };
    // A type's own rule goes before the theme lookup. Eyebrow and Pants both come with theme -1,
    // yet the eyebrow scores 10 for both sides and the pants score 0.
    const Case cases[] = {
        {ClothesType::Clothes, 3, 10, 10},  // the level's theme: perfect
        {ClothesType::Shoes, 7, 2, 2},      // later in the sequence
        {ClothesType::Clothes, 9, 0, 0},    // not in the sequence
        {ClothesType::Pants, -1, 0, 0},     // no theme
        {ClothesType::Hair, 9, 5, 0},       // the player's hair scores 5 whatever its theme ...
        {ClothesType::Hair, 5, 5, 6},       // ... the rival's by theme
        {ClothesType::Eyebrow, -1, 10, 10},
    };
    const DRTheme theme = Theme();
    for (const Case& c : cases)
    {
        const DRBodyParts piece = Piece(1, c.type, c.pieceTheme);
        // The last argument tells whose pick is scored: true for the player, false for the rival.
        EXPECT_EQ(PickPoints(theme, piece, true), c.player) << int(c.type) << " theme " << c.pieceTheme;
        EXPECT_EQ(PickPoints(theme, piece, false), c.rival) << int(c.type) << " theme " << c.pieceTheme;
    }
    // A score list shorter than its theme list scores the unmatched tail 0 instead of reading past it.
    DRTheme shortScores = Theme();
    // Theme 7 is still at index 2 of the sequence, but only index 0 has a score now.
    shortScores.CorrectThemeScore = {10};
    EXPECT_EQ(PickPoints(shortScores, Piece(1, ClothesType::Clothes, 7), true), 0);
}

TEST(AutoplayChoosePiece, SmartTakesTheThemePieceRandomAnyIdleNone)
{
    const DRTheme theme = Theme();
    const DRBodyParts wrong = Piece(10, ClothesType::Clothes, 5);
    const DRBodyParts worse = Piece(11, ClothesType::Clothes, 7);
    const DRBodyParts right = Piece(12, ClothesType::Clothes, 3);
    // Worth 2, 6 and 10 points in this order. The best piece is last, so a choice that simply took
    // the first one would fail.
    const std::vector<const DRBodyParts*> offered = {&worse, &wrong, &right};
    Engine::Random random;

    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Smart, offered, theme, random), &right);
    // The null entry is skipped, and of the remaining 2 and 6 points the 6 wins.
    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Smart, {&worse, nullptr, &wrong}, theme, random), &wrong)
        << "without the theme's piece the best-scoring one";
    const DRBodyParts brow1 = Piece(401, ClothesType::Eyebrow, -1);
    const DRBodyParts brow2 = Piece(402, ClothesType::Eyebrow, -1);
    // Both eyebrows are worth 10, so this checks the tie: the one offered first is kept.
    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Smart, {&brow1, &brow2}, theme, random), &brow1);

    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Idle, offered, theme, random), nullptr);
    // Each Random choice uses one scripted number as an index into offered: 1 is wrong, 0 is worse
    // and 2 is right.
    random.ScriptInts({1, 0, 2});
    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Random, offered, theme, random), &wrong);
    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Random, offered, theme, random), &worse);
    EXPECT_EQ(ChoosePiece(AutoplayStrategy::Random, offered, theme, random), &right);

    // With nothing offered, each strategy has to return null, Random included, which has no valid
    // index to draw.
    for (AutoplayStrategy strategy :
         {AutoplayStrategy::Smart, AutoplayStrategy::Random, AutoplayStrategy::Idle})
        EXPECT_EQ(ChoosePiece(strategy, {}, theme, random), nullptr);
}

class AutoplayRun : public ShellTest::StartSceneFixture
{
protected:
    // Plays `levels` levels from the start scene; the level lines, then the summary.
    std::vector<nlohmann::json> Play(int levels, AutoplayStrategy strategy)
    {
        // The bot writes one JSON object per line, so the output is split at line ends and each
        // line is parsed by itself. A line that is not JSON throws and fails the test.
        std::ostringstream out;
        EXPECT_EQ(Run(levels, strategy, out), 0);
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Plays on a new world and returns the bot's exit code. With the default empty step the bot
    // advances the frames itself; a step passed in takes that over and has to call Tick, and its
    // return value says whether to go on.
    int Run(int levels, AutoplayStrategy strategy, std::ostream& out, MirovaApp::AutoplayFrameStep step = {})
    {
        // Read at the time of the call, so a test can point resourceRoot elsewhere before it runs
        // the bot.
        Engine::DataPaths::SetResourceRoot(resourceRoot);
        world = std::make_unique<Engine::World>();
        // The world's generator and the options get the same fixed seed, so that a run can be
        // repeated.
        world->GetRandom().Seed(7);
        MirovaApp::Options options;
        options.headless = true;
        options.autoplay = levels;
        options.strategy = strategy;
        options.seed = 7;
        options.seedGiven = true;
        return MirovaApp::RunAutoplay(*world, clock, options, out, std::move(step));
    }

    static int Sum(const nlohmann::json& list, const char* key = nullptr)
    {
        // With a key the entries are objects and that field is added up; without one they are
        // plain numbers, as in the referee lists.
        int total = 0;
        for (const auto& entry : list)
            total += key ? entry[key].get<int>() : entry.get<int>();
        return total;
    }

    // The scores are the start bonus, the picks' points and the referees' points, nothing else.
    static void ExpectScoresAddUp(const nlohmann::json& line)
    {
        // A station where nothing was tapped still has its entry in picks, so the two sizes agree
        // for an idle player too.
        EXPECT_EQ(line["picks"].size(), line["stations"].size()) << line;
        EXPECT_EQ(line["score"].get<int>(),
                  line["bonus"].get<int>() + Sum(line["picks"], "points") + Sum(line["playerReferees"]))
            << line;
        // The rival's sum has no start bonus; only the player gets one.
        EXPECT_EQ(line["rivalScore"].get<int>(),
                  Sum(line["rivalPicks"], "points") + Sum(line["rivalReferees"]))
            << line;
        // Equal scores count as a win for the player.
        EXPECT_EQ(line["win"].get<bool>(), line["score"].get<int>() >= line["rivalScore"].get<int>()) << line;
        const int score = line["score"].get<int>();
        // The rate grows by one for each full ten points and stops at 10. A score of 47 gives 47 /
        // 10 + 1 = 5 and a reward of 235; from 90 points on the rate is 10. A lost level pays 0
        // whatever the score.
        const int rate = std::clamp(score / 10 + 1, 1, 10);
        EXPECT_EQ(line["reward"].get<int>(), line["win"].get<bool>() ? rate * score : 0) << line;
    }

    // The A/B groups the service answers: the default group unless a test sets one.
    TestSupport::AbGroups abGroups;
};

TEST_F(AutoplayRun, SmartLevelsAddUpAndPayTheirRewards)
{
    const auto lines = Play(2, AutoplayStrategy::Smart);
    // Two level lines and the summary, which is why the summary is read at index 2 below.
    ASSERT_EQ(lines.size(), 3u);
    int coins = 300;  // a first run's coins
    int level = 1;
    for (std::size_t i = 0; i < 2; ++i)
    {
        const auto& line = lines[i];
        SCOPED_TRACE(line.dump());
        ExpectScoresAddUp(line);
        EXPECT_EQ(line["level"], level);
        // Eyebrows are exempt because their points come from their type and not from a theme
        // match.
        for (const auto& pick : line["picks"])
            EXPECT_TRUE(pick["type"] == "Eyebrow" || pick["correct"] == true)
                << "smart taps the theme's piece: " << pick;
        // The reward is added before the comparison: a line's coins are the balance after its own
        // level has been paid.
        coins += line["reward"].get<int>();
        EXPECT_EQ(line["coins"], coins);
        // Only a win moves on to the next level. After a loss the same number is expected again.
        level += line["win"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(lines[2]["levels"], 2);
    EXPECT_EQ(lines[2]["wins"].get<int>() + lines[2]["losses"].get<int>(), 2);
    EXPECT_GT(lines[2]["gameSeconds"].get<double>(), 0);
}

TEST_F(AutoplayRun, WithASpeedTestOnTheBotDeclinesTheSpeedDialogAndPlaysOn)
{
    // Has to be set before Play, which runs the whole game before it returns.
    abGroups.Set("div_speeder", 1);  // the fixed x1.5 offer before every level from level 2
    const auto lines = Play(2, AutoplayStrategy::Smart);
    ASSERT_EQ(lines.size(), 3u);
    // The second line is level 2 only if the first was won; a loss repeats level 1.
    EXPECT_EQ(lines[1]["level"], lines[0]["win"].get<bool>() ? 2 : 1);
    EXPECT_EQ(lines[2]["levels"], 2);
}

TEST_F(AutoplayRun, AnIdlePlayerTapsNothingAndScoresOnlyItsStartAndReferees)
{
    const auto lines = Play(1, AutoplayStrategy::Idle);
    ASSERT_EQ(lines.size(), 2u);
    const auto& line = lines[0];
    SCOPED_TRACE(line.dump());
    ExpectScoresAddUp(line);
    // Without a pick the loop below would check nothing and still pass.
    ASSERT_FALSE(line["picks"].empty());
    for (const auto& pick : line["picks"])
    {
        // An untapped station is recorded with a null piece and not left out.
        EXPECT_TRUE(pick["piece"].is_null());
        EXPECT_EQ(pick["points"], 0);
    }
    EXPECT_EQ(line["rivalPicks"].size(), line["stations"].size()) << "the rival picks at every station";
}

// The open main form, or null.
Mirova::UIMainForm* MainForm()
{
    // The step callbacks call this after each frame, including early ones where the UI component
    // or the form may not exist yet, so callers must handle null.
    Framework::UIComponent* ui = Mirova::GameEntry::UI;
    return ui ? Mirova::UIExtension::GetUIForm<Mirova::UIMainForm>(*ui, Mirova::UIFormType::UIMainForm)
              : nullptr;
}

// Compares two separate records of one level: the pieces seen selected on the form's buttons, and
// the picks the bot reports. They agree only if each reported pick went through a button.
TEST_F(AutoplayRun, TheBotPicksByTappingTheMainFormsButtonThatShowsThePiece)
{
    // The pieces the form shows selected, in order: a button is selected only by a tap on it.
    std::vector<int> tapped;
    std::ostringstream out;
    ASSERT_EQ(Run(1, AutoplayStrategy::Smart, out,
                  [&](double seconds)
                  {
                      // The frame runs first, so the form is read as that frame left it.
                      world->Tick(seconds);
                      const Mirova::UIMainForm* form = MainForm();
                      const Mirova::ChangeShoesButton* button =
                          form ? form->CurrentSelectingButton() : nullptr;
                      // A button stays selected over many frames, so an id is added only when it
                      // differs from the last one: 12, 12, 12, 401 becomes 12, 401. The empty
                      // check comes first because back() needs an element.
                      if (button && button->IsSelected() && button->Body() &&
                          (tapped.empty() || tapped.back() != button->Body()->Id()))
                          tapped.push_back(button->Body()->Id());
                      return MirovaApp::AutoplayStep::Continue;
                  }),
              0);
    // Only the first line is the level; the summary follows it in the same output.
    const nlohmann::json line = nlohmann::json::parse(out.str().substr(0, out.str().find('\n')));
    std::vector<int> picked;
    for (const auto& pick : line["picks"])
        picked.push_back(pick["piece"].get<int>());
    // Two empty lists would be equal, so the comparison counts only once something was picked.
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(tapped, picked) << line;
}

TEST_F(AutoplayRun, AMainFormThatDoesNotShowWhatTheBotWouldTapStopsItWithALine)
{
    // Each row damages the open main form in one way. The expected text is only a beginning, since
    // the rest of the message depends on the run.
    struct Case
    {
        const char* fault;
        std::function<void(Engine::SceneObject& form)> breakIt;
        const char* said;  // how stderr begins
    };
    // The first fault stops the tap that should start the level from arriving. The second leaves
    // the buttons in place but blanks their icons, so none matches the piece the bot looks for.
    const Case cases[] = {
        {"no tap area", [](Engine::SceneObject& form) { form.Find("startUI/tapArea")->SetActive(false); },
         "autoplay: the tap on the main form's tapArea did not reach it: ok {\"hit\":"},
        {"no piece icons",
         [](Engine::SceneObject& form)
         {
             for (const char* choice : {"Choice0", "Choice1", "Choice2"})
                 if (Engine::SceneObject* icon =
                         form.Find(std::string("gamingUI/buttonsPart/buttonsRoot/") + choice + "/Icon"))
                     icon->GetComponent<Engine::Image>()->SetSprite("", "blank");
         },
         "autoplay: 0 choice buttons show piece "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // Each case needs a fresh fixture. The framework has already called SetUp and will call
        // TearDown at the end, so doing them in this order keeps the calls paired.
        TearDown();
        SetUp();
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int rc = Run(1, AutoplayStrategy::Smart, out,
                           [&](double seconds)
                           {
                               world->Tick(seconds);
                               // The fault is applied again after each frame while the form is
                               // open, so it still holds if the form sets these parts anew.
                               if (Mirova::UIMainForm* form = MainForm())
                                   c.breakIt(form->GetSceneObject());
                               return MirovaApp::AutoplayStep::Continue;
                           });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 1);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        // The summary is still printed after the stop. It is the only output, as parse would
        // reject a second object after it.
        EXPECT_EQ(nlohmann::json::parse(out.str())["levels"], 0);
    }
}

TEST_F(AutoplayRun, AFrontEndThatHasItsFramesStopsTheBotQuietlyAndAClosedWindowIsSaid)
{
    using MirovaApp::AutoplayStep;
    struct Case
    {
        AutoplayStep stop;
        const char* said;
    };
    // Both ways to stop are normal ends with exit code 0; they differ only in what is written to
    // stderr.
    const Case cases[] = {
        // A benchmark's normal end used to read "... the window was closed".
        {AutoplayStep::Enough, ""},
        {AutoplayStep::WindowClosed, "autoplay: stopped after 0 of 2 levels: the window was closed\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.said);
        TearDown();
        SetUp();
        long frames = 0;
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int rc = Run(2, AutoplayStrategy::Smart, out,
                           [&](double seconds)
                           {
                               world->Tick(seconds);
                               // The first 29 calls continue and the 30th returns the stop. The
                               // count below stays at 30 only if the bot makes no further call.
                               return ++frames < 30 ? AutoplayStep::Continue : c.stop;
                           });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(frames, 30) << "no frame is stepped once the front end stopped the bot";
        // Thirty frames are too few to finish a level, so the summary counts none.
        EXPECT_EQ(nlohmann::json::parse(out.str())["levels"], 0);
    }
}

TEST_F(AutoplayRun, WithoutAStartSceneNothingIsPlayedAndNoSummaryIsPrinted)
{
    // An existing but empty folder, so the start scene cannot be found. It has to live until Run
    // returns, because the resource root points into it.
    TempFolder emptyTree;
    resourceRoot = emptyTree.Path().string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(2, AutoplayStrategy::Smart, out), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "autoplay: the start scene did not load (see the log); no level was played\n");
    // Unlike the stops above, which print a summary with zero levels, a failed start prints
    // nothing to the output.
    EXPECT_EQ(out.str(), "");
}

}  // namespace

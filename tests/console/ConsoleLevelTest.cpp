// The console's `level`, `pick` and `call PlayerManager.*` over the shipped catwalk level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "../gameplay/LevelFixture.h"
#include "console/GameConsole.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"

namespace
{
using nlohmann::json;

// The JSON of an "ok <json>" answer; fails the test for anything else.
json Answer(const std::string& reply)
{
    // A non-fatal check, so the line below has to guard the parse itself: a refusal gives null
    // JSON and the test goes on to report its other mismatches.
    EXPECT_EQ(reply.rfind("ok ", 0), 0u) << reply;
    return reply.rfind("ok ", 0) == 0 ? json::parse(reply.substr(3)) : json();
}

TEST(ConsoleLevelNoScene, LevelPickAndCallsNeedACatwalkLevel)
{
    // The manager is a static instance, so one left by an earlier test in the same process would
    // make the level seem loaded.
    Mirova::PlayerManager::ClearInstance();
    Engine::World world;
    Mirova::GameConsole console(world);
    EXPECT_EQ(console.Execute("level"), "error no level: the catwalk scene is not loaded");
    EXPECT_EQ(console.Execute("pick 12"), "error no level: the catwalk scene is not loaded");
    EXPECT_EQ(console.Execute("call PlayerManager.StartGame 1"),
              "error no level: the catwalk scene is not loaded");
    // Wording is judged before the scene: these three lines get their usage errors although no
    // level exists, while the well-formed ones above are told that the level is missing.
    EXPECT_EQ(console.Execute("level 1"), "error level takes no arguments");
    EXPECT_EQ(console.Execute("pick"), "error pick takes: pick ID (the id of an offered piece, see level)");
    EXPECT_EQ(console.Execute("pick x"), "error pick takes: pick ID (the id of an offered piece, see level)");
}

class ConsoleLevelTest : public TestSupport::LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
        // Each frame the console needs is run as one step of the level fixture, so waiting in a
        // command and waiting in the test move the level the same way.
        console = std::make_unique<Mirova::GameConsole>(*world, [this] { Steps(1); });
    }
    void TearDown() override
    {
        // The console holds the world and a callback into this fixture, so it goes before the base
        // class takes the level down.
        console.reset();
        LevelFixture::TearDown();
    }

    std::string Run(const std::string& line) { return console->Execute(line); }

    std::unique_ptr<Mirova::GameConsole> console;
};

TEST_F(ConsoleLevelTest, ShowsTheLevelAndTapsAnOfferedPiece)
{
    json level = Answer(Run("level"));
    EXPECT_EQ(level["themeId"], Manager().currentTheme()->Id());
    EXPECT_EQ(level["stations"].size(), Manager().patterns().size());
    EXPECT_EQ(level["currentStep"], 0);
    EXPECT_EQ(level["offered"], json::array());
    EXPECT_EQ(level["correct"], nullptr);
    EXPECT_EQ(level["isGameStart"], false);
    EXPECT_EQ(level["olympicId"], -1);
    EXPECT_EQ(level["correctSteps"].size(), Manager().correctSteps().size());
    // Before any station is reached the id does not matter: the refusal is about the empty offer,
    // not about piece 258.
    EXPECT_EQ(Run("pick 258"), "error nothing is on offer: the player is not at a station");

    EXPECT_EQ(Run("call PlayerManager.StartGame 0"), "error SPEED must be a number above 0");
    // Accepting the call does not mean the run has begun; isGameStart turns true some frames
    // later, hence the wait of up to 500 steps.
    level = Answer(Run("call PlayerManager.StartGame 1"));
    ASSERT_TRUE(StepUntil([&] { return Manager().isGameStart(); }, 500));

    // The first station that has a piece of the level's theme.
    int station = 0;
    // Eyebrow stations are passed over. The bound is tested first, so a level made of nothing else
    // ends the loop at size() and fails the assertion below instead of reading past the end.
    while (station < static_cast<int>(Manager().patterns().size()) &&
           Manager().patterns()[station]->clothesType == Mirova::ClothesType::Eyebrow)
        ++station;
    ASSERT_LT(station, static_cast<int>(Manager().patterns().size()));
    // Stations are walked in order from 0, since the chosen one is reached by way of those before
    // it. With station 1 the loop visits 0 and 1, and currentStep then reads 2: it has already
    // moved past the station where the player stands.
    for (int i = 0; i <= station; ++i)
        ASSERT_TRUE(WalkToStation(i));
    level = Answer(Run("level"));
    EXPECT_EQ(level["currentStep"], station + 1);
    ASSERT_FALSE(level["offered"].empty());
    // Fatal, because turning a null `correct` into an int below would throw.
    ASSERT_TRUE(level["correct"].is_number()) << level;
    const int correct = level["correct"];
    const int themeId = level["themeId"];
    // Compares two truths, so it fails both when the correct piece has another theme and when a
    // wrong piece has the level's theme.
    for (const json& piece : level["offered"])
        EXPECT_EQ(piece["id"] == correct, piece["theme"] == themeId) << piece;

    // The rest of this message lists the offered ids, which depend on the level, so just its
    // beginning is compared.
    const std::string refused = Run("pick 1");
    EXPECT_EQ(refused.rfind("error piece 1 is not on offer (offered: ", 0), 0u) << refused;
    EXPECT_EQ(Answer(Run("pick " + std::to_string(correct))), (json{{"piece", correct}, {"correct", true}}));
    ASSERT_NE(Manager().currentSelectingBodyParts(), nullptr);
    EXPECT_EQ(Manager().currentSelectingBodyParts()->Id(), correct);
    EXPECT_EQ(Answer(Run("level"))["playerPick"], correct);
}

TEST_F(ConsoleLevelTest, CallsCheckTheirRowsAndRebuildTheLevel)
{
    // An id is looked up in its table before the level is touched. The last two refusals in this
    // group concern the arguments themselves: a word that is not a boolean, and a missing theme.
    EXPECT_EQ(Run("call PlayerManager.SwitchLevel true 999999"), "error no theme with id 999999");
    EXPECT_EQ(Run("call PlayerManager.SwitchOlympic 999999 -1"), "error no contest with id 999999");
    EXPECT_EQ(Run("call PlayerManager.SelectGameProp 999999"), "error no attack prop with id 999999");
    EXPECT_EQ(Run("call PlayerManager.SwitchLevel maybe -1"), "error 'maybe' is not true or false");
    EXPECT_EQ(Run("call PlayerManager.SwitchLevel true"),
              "error call PlayerManager.SwitchLevel NEWLEVEL THEME(-1: the level's own)");

    // Another theme of the rotation than the level's own, by id.
    const auto* themes = Mirova::ProxyManager::UserProxy()->AllThemes();
    ASSERT_NE(themes, nullptr);
    // The current theme is left out because switching to it would make the themeId check below
    // pass even if the argument were ignored.
    const Mirova::DRTheme* other =
        themes->GetDataRow([&](const Mirova::DRTheme& row)
                           { return row.ExpDefault > 0 && row.Id() != Manager().currentTheme()->Id(); });
    ASSERT_NE(other, nullptr);
    const json rebuilt = Answer(Run("call PlayerManager.SwitchLevel false " + std::to_string(other->Id())));
    EXPECT_EQ(rebuilt["themeId"], other->Id());
    EXPECT_EQ(rebuilt["currentStep"], 0);
    EXPECT_EQ(rebuilt["isGameStart"], false);
    // Six calls were made and five refused, so a count of 1 shows that the refused ones did not
    // send the form back to the start.
    EXPECT_EQ(form.backToStarts, 1);
}

TEST_F(ConsoleLevelTest, AfterALevelSwitchThePreviousOfferCannotBePicked)
{
    Answer(Run("call PlayerManager.StartGame 1"));
    ASSERT_TRUE(StepUntil([&] { return Manager().isGameStart(); }, 500));
    ASSERT_TRUE(WalkToStation(0));
    const json offered = Answer(Run("level"))["offered"];
    ASSERT_FALSE(offered.empty());
    const int oldPiece = offered.front()["id"];
    // Picking first gives playerPick a value, so the null expected after the switch shows that it
    // was cleared and not merely never set.
    Answer(Run("pick " + std::to_string(oldPiece)));

    const json rebuilt = Answer(Run("call PlayerManager.SwitchLevel true -1"));
    EXPECT_EQ(rebuilt["offered"], json::array());
    EXPECT_EQ(rebuilt["correct"], nullptr);
    EXPECT_EQ(rebuilt["playerPick"], nullptr);
    EXPECT_EQ(rebuilt["rivalPick"], nullptr);
    // The id was good a moment ago. The refusal must say that nothing is on offer, which shows
    // that the old offer went with the old level.
    EXPECT_EQ(Run("pick " + std::to_string(oldPiece)),
              "error nothing is on offer: the player is not at a station");
}

}  // namespace

/*
 * Checks the text the console gives for `character player` and `character enemy`: the whole JSON
 * for the player, chosen fields for the enemy. Models are driven directly through CharacterBase,
 * and each question goes to a new console over the fixture's world, so the answer has to come from
 * the models and not from anything a console remembers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../gameplay/CharacterFixture.h"
#include "console/GameConsole.h"
#include "gameplay/CharacterBase.h"

using namespace Mirova;
using nlohmann::json;

namespace
{
class ConsoleCharacterTest : public TestSupport::CharacterFixture
{
protected:
    void SetUp() override
    {
        CharacterFixture::SetUp();
        InstallAll();
    }

    // A refusal fails the expectation and gives null JSON, because text without the three
    // characters "ok " in front would make the parser throw.
    json Answer(const std::string& line)
    {
        GameConsole console(*world, [this] { world->Tick(GameConsole::kFrameSeconds); });
        const std::string answer = console.Execute(line);
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
        return answer.rfind("ok ", 0) == 0 ? json::parse(answer.substr(3)) : json();
    }
};
}  // namespace

TEST_F(ConsoleCharacterTest, DescribesWhatTheModelShowsAndHowItMoves)
{
    CharacterBase* player = MakeModel(ModelTemplate(true, "Player"));
    CharacterBase* enemy = MakeModel(ModelTemplate(true, "Enemy"));
    player->Change(Row(101), false);  // dress, walk type 2
    player->Change(Row(105), false);  // heels
    player->ChangeSpeed(2);
    // Paused before the state changes: the answer must still name the new state, walk, beside an
    // animator speed of 0.
    player->PauseAnimation();
    player->ChangeState(PlayerMotion::walk);
    enemy->Attack(true, static_cast<int>(AttackType::magic));

    EXPECT_EQ(Answer("character player"), json::parse(R"({
        "object": "Player", "pieces": {"Clothes": "dress_gala", "Shoes": "heels"}, "body": "Gbody2",
        "y": 0.06, "motion": "walk", "walkType": 2, "danceMove": null, "attackType": null,
        "animator": {"speed": 0, "state": "walk"}, "baseSpeed": 0.06})"));
    const json rival = Answer("character enemy");
    EXPECT_EQ(rival["object"], "Enemy");
    EXPECT_EQ(rival["motion"], "kick");
    EXPECT_EQ(rival["attackType"], "magic");
    // The enemy was given no row, so its pieces are an empty object, not null.
    EXPECT_EQ(rival["pieces"], json::object());
    EXPECT_EQ(rival["body"], "Gbody1");
}

TEST_F(ConsoleCharacterTest, RefusesOtherWordsAndAbsentModels)
{
    GameConsole console(*world);
    EXPECT_EQ(console.Execute("character enemy"), "error no enemy model in the world");
    EXPECT_EQ(console.Execute("character rival"), "error character takes: character player|enemy");
    EXPECT_EQ(console.Execute("character"), "error character takes: character player|enemy");
}

// The choices at the stations, the rival and the scoring: first the table rules on hand-made rows
// (StationChoices), then the level controller over the shipped catwalk scene (correct pieces,
// choices, taps, the rival's plan and picks, settling, the mid-level interstitial, the close-up).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRAIDecision.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "gameplay/PlayerCameraSetting.h"
#include "gameplay/StationChoices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "shell/Constant.h"
#include "state/ItemProxy.h"

namespace
{

using Mirova::ClothesType;
using Mirova::DRBodyParts;
using Mirova::StationChoices;
using Ids = std::vector<int>;

// ---------------------------------------------------------------------------------------------
// The table rules on hand-made rows.

DRBodyParts Piece(int id, ClothesType type, int theme, std::string name, int item = 1)
{
    DRBodyParts row;
    row.SetId(id);
    row.BodyPartType = static_cast<int>(type);
    row.Theme = theme;
    row.ObjectName = std::move(name);
    row.BelongItem = item;
    row.CanWearHat = true;
    row.AfterParse();
    return row;
}

Mirova::DRTheme Theme(int id, std::vector<int> sequence, std::vector<int> scores)
{
    Mirova::DRTheme row;
    row.SetId(id);
    row.CorrectThemeSequence = std::move(sequence);
    row.CorrectThemeScore = std::move(scores);
    return row;
}

Mirova::DRAIDecision Decision(int minLevel, int maxLevel, int c1, int c2, int c3)
{
    Mirova::DRAIDecision row;
    row.SetId(minLevel);
    row.MinLevel = minLevel;
    row.MaxLevel = maxLevel;
    row.Correct1Chance = c1;
    row.Correct2Chance = c2;
    row.Correct3Chance = c3;
    return row;
}

template <class Row>
std::vector<const Row*> Pointers(const std::vector<Row>& rows)
{
    std::vector<const Row*> out;
    for (const Row& row : rows)
        out.push_back(&row);
    return out;
}

Ids IdsOf(const StationChoices::Rows& rows)
{
    Ids ids;
    for (const DRBodyParts* row : rows)
        ids.push_back(row->Id());
    return ids;
}

TEST(StationChoicesTest, TheRivalsCorrectStationCountIsTheFirstChanceSumReachingTheDraw)
{
    struct Case
    {
        int c1, c2, c3, a, count;
    };
    const Case cases[] = {{30, 50, 20, 1, 1},  {30, 50, 20, 30, 1}, {30, 50, 20, 31, 2},
                          {30, 50, 20, 80, 2}, {30, 50, 20, 81, 3}, {30, 50, 20, 100, 3},
                          {10, 10, 10, 31, 1}, {10, 10, 10, 30, 3}, {0, 0, 0, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(StationChoices::CorrectStationCount(Decision(1, 1, c.c1, c.c2, c.c3), c.a), c.count)
            << c.c1 << "/" << c.c2 << "/" << c.c3 << " a=" << c.a;
}

TEST(StationChoicesTest, TheLastDecisionRowAtOrBelowTheLevelAppliesWhateverItsMaxLevel)
{
    const std::vector<Mirova::DRAIDecision> rows{Decision(1, 2, 100, 0, 0), Decision(5, 3, 0, 0, 100)};
    struct Case
    {
        int level;
        int minLevel;  // of the row found; 0 for none
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {4, 1}, {5, 5}, {60, 5}};
    for (const Case& c : cases)
    {
        const Mirova::DRAIDecision* row = StationChoices::DecisionRow(Pointers(rows), c.level);
        EXPECT_EQ(row ? row->MinLevel : 0, c.minLevel) << "level " << c.level;
    }
    // Table order, not MinLevel order, decides.
    const std::vector<Mirova::DRAIDecision> unsorted{Decision(5, 9, 0, 0, 100), Decision(1, 4, 100, 0, 0)};
    EXPECT_EQ(StationChoices::DecisionRow(Pointers(unsorted), 7)->MinLevel, 1);
}

TEST(StationChoicesTest, TheRivalsPlanIsOneOrderedSelectionDrawnUniformlyAndSorted)
{
    const Mirova::DRAIDecision row = Decision(1, 9, 30, 50, 20);
    struct Case
    {
        int a;  // the count draw
        int r;  // the selection draw
        int stations;
        Ids steps;
    };
    // 4 stations, one correct: (3), (2), (1), (0). Two: (2,3), (3,2), (1,3), (3,1), ...
    const Case cases[] = {{30, 2, 4, {1}},
                          {31, 3, 4, {1, 3}},
                          {31, 11, 4, {0, 1}},
                          {81, 0, 4, {1, 2, 3}},
                          // Fewer stations than the plan wants: every station is right.
                          {81, 1, 2, {0, 1}}};
    for (const Case& c : cases)
    {
        Engine::Random random;
        random.ScriptInts({c.a, c.r});
        EXPECT_EQ(StationChoices::DrawCorrectSteps(row, c.stations, random), c.steps)
            << "a=" << c.a << " r=" << c.r;
        EXPECT_EQ(random.ScriptedLeft(), 0u);
    }
}

TEST(StationChoicesTest, CorrectCandidatesAreOwnedPiecesOfTheThemeAndOfTheLevelsItem)
{
    const std::vector<DRBodyParts> rows{
        Piece(1, ClothesType::Clothes, 1, "top_a", 101), Piece(2, ClothesType::Clothes, 1, "top_b", 102),
        Piece(3, ClothesType::Clothes, 1, "top_c", 103), Piece(4, ClothesType::Clothes, 2, "top_d", 101),
        Piece(5, ClothesType::Pants, 1, "pants_a", 101)};
    auto owns = [](int item) { return item == 101 || item == 102; };
    EXPECT_EQ(IdsOf(StationChoices::CorrectCandidates(Pointers(rows), ClothesType::Clothes, 1, owns, -1)),
              (Ids{1, 2}));
    EXPECT_EQ(IdsOf(StationChoices::CorrectCandidates(Pointers(rows), ClothesType::Clothes, 1, owns, 102)),
              (Ids{2}));
    EXPECT_EQ(IdsOf(StationChoices::CorrectCandidates(Pointers(rows), ClothesType::Clothes, 1, owns, 103)),
              Ids{});
    EXPECT_EQ(StationChoices::FirstOfTheme(Pointers(rows), ClothesType::Clothes, 1)->Id(), 1);
    EXPECT_EQ(StationChoices::FirstOfTheme(Pointers(rows), ClothesType::Hat, 1), nullptr);
}

TEST(StationChoicesTest, WrongAndFallbackCandidatesPassTheirTests)
{
    std::vector<DRBodyParts> rows{
        Piece(10, ClothesType::Clothes, 2, "a"),     // offered
        Piece(11, ClothesType::Clothes, 1, "b"),     // the level's theme
        Piece(12, ClothesType::Clothes, -1, "c"),    // no theme
        Piece(13, ClothesType::Pants, 2, "d"),       // another type
        Piece(14, ClothesType::Clothes, 2, "e"),     // a dress, and the level has trousers
        Piece(15, ClothesType::Clothes, 3, "f", 9),  // not owned
        Piece(16, ClothesType::Clothes, 2, "g"),     // no hat with it, and the correct piece has one
        Piece(17, ClothesType::Clothes, 6, "h"),     // its contest is closed
        Piece(18, ClothesType::Clothes, 4, "i"),     // a look-alike theme
        Piece(50, ClothesType::Clothes, 2, "j"),     // worn already
        Piece(19, ClothesType::Clothes, 3, "k"),     // clashes with a worn piece
        Piece(20, ClothesType::Clothes, 3, "l"),     // clashes only after the end mark
        Piece(21, ClothesType::Clothes, 5, "a"),     // looks like 10
        Piece(22, ClothesType::Clothes, 5, "f")};    // looks like 15, which was not offered
    rows[4].NoPants = true;
    rows[6].CanWearHat = false;
    rows[10].MutuallyExclusive = {60, 70};
    rows[11].MutuallyExclusive = {60, -1, 70};
    const std::set<int> worn{50, 70};
    const std::vector<int> dontExist{4};
    Mirova::ChoiceFilter filter;
    filter.themeId = 1;
    filter.type = ClothesType::Clothes;
    filter.hasPants = true;
    filter.canWearHat = true;
    filter.shouldNotExistIds = &worn;
    filter.dontExistTheme = dontExist;
    filter.owns = [](int item) { return item == 1; };
    filter.themeOpen = [](int theme) { return theme != 6; };

    EXPECT_EQ(IdsOf(StationChoices::WrongCandidates(Pointers(rows), filter)), (Ids{10, 20, 22}));
    EXPECT_EQ(IdsOf(StationChoices::FallbackCandidates(Pointers(rows), filter)),
              (Ids{10, 15, 17, 18, 20, 21, 22}));

    // Without trousers in the level a dress may be offered; a hatless correct piece lets hatless ones in.
    filter.hasPants = false;
    filter.canWearHat = false;
    EXPECT_EQ(IdsOf(StationChoices::WrongCandidates(Pointers(rows), filter)), (Ids{10, 14, 16, 20, 22}));
}

TEST(StationChoicesTest, ASecondWrongPieceOfTheFirstsThemeMakesWayForAFallbackPiece)
{
    const std::vector<DRBodyParts> rows{
        Piece(1, ClothesType::Hat, 1, "correct"), Piece(2, ClothesType::Hat, 2, "w1"),
        Piece(3, ClothesType::Hat, 2, "w2"), Piece(4, ClothesType::Hat, 3, "f", 9),
        Piece(5, ClothesType::Hat, 5, "w3", 2)};
    Mirova::ChoiceFilter filter;
    filter.themeId = 1;
    filter.type = ClothesType::Hat;
    filter.owns = [](int item) { return item == 1; };  // 4 and 5 are not owned
    filter.themeOpen = [](int) { return true; };
    struct Case
    {
        const char* what;
        std::vector<int> draws;  // two wrong draws, then the fallback shuffle
        Ids choices;
    };
    const Case cases[] = {
        // w1 then w2 (same theme: dropped); the shuffle puts f first: it fills the third place.
        {"f comes first", {0, 0, 2, 0, 0, 0}, {1, 2, 4}},
        // w2 then w1; the shuffle puts w2 first (on offer: skipped), then f.
        {"a piece on offer is skipped", {1, 0, 1, 2, 0, 0}, {1, 3, 4}},
    };
    for (const Case& c : cases)
    {
        Engine::Random random;
        for (int draw : c.draws)
            random.ScriptInts({draw});
        EXPECT_EQ(IdsOf(StationChoices::BuildChoices(&rows[0], Pointers(rows), filter, random)), c.choices)
            << c.what;
        EXPECT_EQ(random.ScriptedLeft(), 0u) << c.what << ": the fallback is shuffled whole";
    }

    // Two wrong pieces of different themes need no fallback.
    filter.owns = [](int item) { return item == 1 || item == 2; };
    Engine::Random random;
    random.ScriptInts({0, 0});  // w1, then w3 (moved into slot 0)
    const std::vector<DRBodyParts> two{rows[0], rows[1], rows[4]};
    EXPECT_EQ(IdsOf(StationChoices::BuildChoices(&two[0], Pointers(two), filter, random)), (Ids{1, 2, 5}));
}

TEST(StationChoicesTest, TheFallbackFillStopsOnceTheTallyPassesTwo)
{
    const DRBodyParts c = Piece(1, ClothesType::Shoes, 1, "correct");
    const DRBodyParts w = Piece(2, ClothesType::Shoes, 2, "w");
    const DRBodyParts wTwin = Piece(3, ClothesType::Shoes, 4, "w");
    const DRBodyParts a = Piece(4, ClothesType::Shoes, 3, "a");
    const DRBodyParts aTwin = Piece(5, ClothesType::Shoes, 5, "a");
    const DRBodyParts b = Piece(6, ClothesType::Shoes, 6, "b");
    const DRBodyParts d = Piece(7, ClothesType::Shoes, 7, "d");
    struct Case
    {
        const char* what;
        StationChoices::Rows choices;
        StationChoices::Rows fallback;
        Ids result;
    };
    const Case cases[] = {
        {"two fill one", {&c}, {&a, &b, &d}, {1, 4, 6}},
        {"a look-alike of a choice is skipped", {&c, &w}, {&wTwin, &a, &b}, {1, 2, 4}},
        {"look-alikes among the fallback", {&c}, {&a, &aTwin, &b, &d}, {1, 4, 6}},
        {"a short fallback leaves fewer than three", {&c}, {&a}, {1, 4}},
        {"nothing to fill from", {&c}, {}, {1}},
    };
    for (const Case& k : cases)
    {
        StationChoices::Rows choices = k.choices;
        StationChoices::FillFromFallback(choices, k.fallback);
        EXPECT_EQ(IdsOf(choices), k.result) << k.what;
    }
}

TEST(StationChoicesTest, PicksScoreByTypeAndTheme)
{
    const Mirova::DRTheme beach = Theme(1, {1, 4, 14}, {10, 6, 3});
    const Mirova::DRTheme bounds = Theme(2, {2, 3, 7, 8}, {9, 4, 0, 12});
    const Mirova::DRTheme broken = Theme(3, {3, 5}, {10});
    constexpr int None = 0, High = StationChoices::HighSoundFrom, Mid = StationChoices::MidSoundFrom,
                  Low = StationChoices::LowSoundFrom;
    struct Side
    {
        bool scored;
        int points;
        bool perfect;
    };
    struct Case
    {
        const char* what;
        const Mirova::DRTheme& theme;
        DRBodyParts piece;
        Side player;
        int sound;  // first id of the player's sound range
        Side enemy;
    };
    const Case cases[] = {
        {"hair of another theme",
         beach,
         Piece(1, ClothesType::Hair, 9, "h"),
         {true, 5, true},
         Mid,
         {false, 0, false}},
        {"hair of the theme",
         beach,
         Piece(2, ClothesType::Hair, 1, "h"),
         {true, 5, true},
         Mid,
         {true, 10, true}},
        {"eyebrows",
         beach,
         Piece(3, ClothesType::Eyebrow, -1, "e"),
         {true, 10, true},
         High,
         {true, 10, true}},
        {"the theme's top",
         beach,
         Piece(4, ClothesType::Clothes, 1, "t"),
         {true, 10, true},
         High,
         {true, 10, true}},
        {"second in the sequence",
         beach,
         Piece(5, ClothesType::Clothes, 4, "t"),
         {true, 6, false},
         Mid,
         {true, 6, false}},
        {"third in the sequence",
         beach,
         Piece(6, ClothesType::Shoes, 14, "s"),
         {true, 3, false},
         Low,
         {true, 3, false}},
        {"not in the sequence",
         beach,
         Piece(7, ClothesType::Clothes, 9, "t"),
         {false, 0, false},
         None,
         {false, 0, false}},
        {"no theme", beach, Piece(8, ClothesType::Hat, -1, "x"), {false, 0, false}, None, {false, 0, false}},
        {"9 points", bounds, Piece(9, ClothesType::Hat, 2, "x"), {true, 9, true}, Mid, {true, 9, true}},
        {"4 points", bounds, Piece(10, ClothesType::Hat, 3, "x"), {true, 4, false}, Mid, {true, 4, false}},
        {"0 points", bounds, Piece(11, ClothesType::Hat, 7, "x"), {true, 0, false}, Low, {true, 0, false}},
        {"12 points",
         bounds,
         Piece(12, ClothesType::Hat, 8, "x"),
         {true, 12, false},
         High,
         {true, 12, false}},
        {"a theme without a score",
         broken,
         Piece(13, ClothesType::Hat, 5, "x"),
         {false, 0, false},
         None,
         {false, 0, false}},
    };
    for (const Case& c : cases)
    {
        const Mirova::PieceScore player = StationChoices::PlayerScore(c.piece, c.theme);
        EXPECT_EQ(player.scored, c.player.scored) << c.what;
        EXPECT_EQ(player.points, c.player.points) << c.what;
        EXPECT_EQ(player.perfect, c.player.perfect) << c.what;
        EXPECT_EQ(player.soundFrom, c.sound) << c.what;
        const Mirova::PieceScore enemy = StationChoices::EnemyScore(c.piece, c.theme);
        EXPECT_EQ(enemy.scored, c.enemy.scored) << c.what;
        EXPECT_EQ(enemy.points, c.enemy.points) << c.what;
        EXPECT_EQ(enemy.perfect, c.enemy.perfect) << c.what;
        EXPECT_EQ(enemy.soundFrom, 0) << c.what << ": the rival's picks are silent";
    }
    // The sound ranges, [from, to).
    EXPECT_EQ(StationChoices::HighSoundTo, 2015);
    EXPECT_EQ(StationChoices::MidSoundTo, 2023);
    EXPECT_EQ(StationChoices::LowSoundTo, 2034);
}

TEST(StationChoicesTest, MutuallyExclusiveListsEndAtTheFirstEndMark)
{
    DRBodyParts piece = Piece(109, ClothesType::Decorations, 1, "deco");
    piece.MutuallyExclusive = {801, 802, -1, 1501};
    std::set<int> ids{5};
    StationChoices::AddMutuallyExclusive(piece, ids);
    EXPECT_EQ(ids, (std::set<int>{5, 109, 801, 802}));
    EXPECT_TRUE(StationChoices::IsExcluded(Piece(802, ClothesType::Hat, 2, "x"), ids));
    DRBodyParts clash = Piece(40, ClothesType::Hat, 2, "y");
    clash.MutuallyExclusive = {900, 801};
    EXPECT_TRUE(StationChoices::IsExcluded(clash, ids));
    clash.MutuallyExclusive = {900, -1, 801};
    EXPECT_FALSE(StationChoices::IsExcluded(clash, ids));
}

TEST(StationChoicesTest, PatternTypesCameraOffsetsAndTheRateCap)
{
    EXPECT_EQ(Mirova::PlayerManager::GetPatternByType(3, {2, 3, 4}), 3);
    EXPECT_EQ(Mirova::PlayerManager::GetPatternByType(5, {2, 3, 4}), -1);
    struct Case
    {
        ClothesType type;
        float offset;
    };
    const Case cases[] = {{ClothesType::Hair, 0},        {ClothesType::Eyebrow, -0.1f},
                          {ClothesType::Clothes, -0.3f}, {ClothesType::Pants, -0.7f},
                          {ClothesType::Shoes, -1.0f},   {ClothesType::Hat, 0},
                          {ClothesType::Decorations, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mirova::PlayerManager::ChoiceCameraOffset(c.type), c.offset)
            << static_cast<int>(c.type);
}

// ---------------------------------------------------------------------------------------------
// The level controller over the shipped catwalk scene. Level 1 plays Beach: top, trousers,
// shoes, hat and decoration stations; its sequence is Beach 10, Sport 6, Garden Party 3. The
// player owns outfit 102 (Beach) and the starting outfits 103, 107, 111 (Office, Sport, Princess).

class PlayerManagerChoicesTest : public TestSupport::LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        ads.network.calls.clear();
        guideShown = true;
    }

    Mirova::DRTheme& ThemeRow(int id)
    {
        for (Mirova::DRTheme& row : content.Rows<Mirova::DRTheme>())
            if (row.Id() == id)
                return row;
        throw std::logic_error("no theme " + std::to_string(id));
    }
    // Every level plays theme `id`.
    void OnlyTheme(int id)
    {
        for (Mirova::DRTheme& row : content.Rows<Mirova::DRTheme>())
            row.ExpDefault = row.Id() == id ? 1 : 0;
    }

    const DRBodyParts& Row(int id)
    {
        const DRBodyParts* row = tables->GetDataTable<DRBodyParts>()->GetDataRow(id);
        if (!row)
            throw std::logic_error("no body part " + std::to_string(id));
        return *row;
    }
    const DRBodyParts& FirstRow(ClothesType type, int theme)
    {
        for (const DRBodyParts& row : *tables->GetDataTable<DRBodyParts>())
            if (row.BodyPartType == static_cast<int>(type) && row.Theme == theme)
                return row;
        throw std::logic_error("no body part of that type and theme");
    }
    ClothesType StationType(int index)
    {
        return Manager().patterns().at(static_cast<std::size_t>(index))->clothesType;
    }
    bool Offered(const DRBodyParts* piece)
    {
        const auto& offer = Manager().bodyPartsWaitToChosen();
        return std::find(offer.begin(), offer.end(), piece) != offer.end();
    }
    void Tap(const DRBodyParts& piece)
    {
        Manager().PlayerChangeClothes(
            piece, Mirova::PlayerManager::ChoiceCameraOffset(static_cast<ClothesType>(piece.BodyPartType)));
    }
    static std::string Worn(const Mirova::CharacterBase* model, ClothesType type)
    {
        const Engine::SceneObject* piece = model ? model->GetShownPiece(type) : nullptr;
        return piece ? piece->GetName() : std::string();
    }
};

struct CorrectPiecesCase
{
    const char* what;
    int level;
    Ids give;    // items given before the level starts
    Ids remove;  // items taken
    Ids pieces;  // correct piece of top, trousers, shoes, hat, decoration
    int item;    // the level's clothes item
};

class CorrectPiecesTest : public PlayerManagerChoicesTest,
                          public ::testing::WithParamInterface<CorrectPiecesCase>
{
};

TEST_P(CorrectPiecesTest, EveryStationsPieceBelongsToTheFirstStationsItem)
{
    const CorrectPiecesCase& c = GetParam();
    OnlyTheme(1);  // 16 themes in the table: level 17 starts the second pass
    LoadLevel(c.level);
    Mirova::ItemProxy& items = *Mirova::ProxyManager::ItemProxy();
    for (int item : c.give)
        items.AddItem(item, 1);
    for (int item : c.remove)
        items.UseItem(item, 1);
    ASSERT_TRUE(StartLevel());
    ASSERT_EQ(Manager().currentTheme()->Id(), 1);

    Ids pieces;
    for (ClothesType type : {ClothesType::Clothes, ClothesType::Pants, ClothesType::Shoes, ClothesType::Hat,
                             ClothesType::Decorations})
    {
        const auto found = Manager().correctClothes().find(type);
        ASSERT_NE(found, Manager().correctClothes().end()) << static_cast<int>(type);
        pieces.push_back(found->second->Id());
        EXPECT_EQ(found->second->BelongItem, c.item);
    }
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(Manager().clothesItem(), c.item);
    EXPECT_TRUE(items.HasItem(c.item)) << "the level's outfit is the player's";
    if (!c.give.empty())
    {
        EXPECT_TRUE(Mirova::ProxyManager::UserProxy()->HasUsedClothes(c.item))
            << "a choice of two is recorded";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CorrectPiecesTest,
    ::testing::Values(
        CorrectPiecesCase{"only outfit 102 owned", 1, {}, {}, {101, 103, 105, 107, 109}, 102},
        CorrectPiecesCase{"both outfits, first pass", 1, {101}, {}, {101, 103, 105, 107, 109}, 102},
        CorrectPiecesCase{"both outfits, second pass", 17, {101}, {}, {102, 104, 106, 108, 110}, 101},
        CorrectPiecesCase{
            "no beach outfit: the first row's is given", 1, {}, {102}, {101, 103, 105, 107, 109}, 102}),
    [](const ::testing::TestParamInfo<CorrectPiecesCase>& info)
    { return "Case" + std::to_string(info.index); });

TEST_F(PlayerManagerChoicesTest, AStationOffersItsCorrectPieceAndTwoWrongOnesWithTheGuideTheFirstTime)
{
    guideShown = false;
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(WalkToStation(0));
    EXPECT_EQ(Manager().currentStep(), 1);

    const auto& offer = Manager().bodyPartsWaitToChosen();
    ASSERT_EQ(offer.size(), 3u);
    ASSERT_EQ(form.shownButtons.size(), 1u);
    EXPECT_EQ(form.shownButtons[0], offer);
    const DRBodyParts* correct = Manager().correctClothes().at(ClothesType::Clothes);
    EXPECT_EQ(Manager().correctPart(), correct);
    EXPECT_TRUE(Offered(correct));
    ASSERT_EQ(Manager().errorParts().size(), 2u);
    std::set<std::string> names;
    for (const DRBodyParts* piece : offer)
    {
        EXPECT_EQ(piece->BodyPartType, static_cast<int>(ClothesType::Clothes));
        names.insert(piece->ObjectName);
    }
    EXPECT_EQ(names.size(), 3u) << "no two pieces look alike";
    for (const DRBodyParts* wrong : Manager().errorParts())
    {
        EXPECT_NE(wrong->Theme, 1);
        EXPECT_NE(wrong->Theme, -1);
        EXPECT_NE(wrong->Theme, 11) << "Pajama Party looks like Beach";
        EXPECT_FALSE(wrong->NoPants) << "the level has a trousers station";
    }
    EXPECT_NE(Manager().errorParts()[0]->Theme, Manager().errorParts()[1]->Theme);

    // The first time, the guide shows and the walk waits for the first tap.
    EXPECT_EQ(form.guides, 1);
    EXPECT_TRUE(Manager().GamePause());
    EXPECT_EQ(form.starButtonHides, 1);
    const float z = PlayerModel()->GetTransform().GetPosition().z;
    Steps(20);
    EXPECT_FLOAT_EQ(PlayerModel()->GetTransform().GetPosition().z, z);

    // The main form closes the guide on the tap; from then on no guide and no pause.
    settings->SetBool(Mirova::Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, true);
    Manager().PauseGame(false);
    ASSERT_TRUE(WalkToStation(1));
    EXPECT_EQ(form.guides, 1);
    EXPECT_FALSE(Manager().GamePause());
    EXPECT_EQ(form.starButtonHides, 2);
    EXPECT_EQ(form.shownButtons.size(), 2u);
    EXPECT_EQ(Manager().correctPart(), Manager().correctClothes().at(ClothesType::Pants));
}

TEST_F(PlayerManagerChoicesTest, SettlingScoresTheLastTapByTypeAndThemeAndRetiresThePiece)
{
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    const int sportTop = FirstRow(ClothesType::Clothes, 4).Id();
    const int gardenShoes = FirstRow(ClothesType::Shoes, 14).Id();
    struct Case
    {
        const char* what;
        Ids taps;  // the last one counts
        int points;
        int perfects;
        bool sound;
    };
    const Case cases[] = {
        {"nothing tapped", {}, 0, 0, false},
        {"a wrong top, then the correct one", {202, 101}, 10, 1, true},
        {"a top of the second theme", {sportTop}, 6, 0, true},
        {"shoes of the third theme", {gardenShoes}, 3, 0, true},
        {"a top of a theme outside the sequence", {201}, 0, 0, false},
        {"a top of no theme", {259}, 0, 0, false},
        {"hair of any theme", {901}, 5, 1, true},
        {"eyebrows", {1703}, 10, 1, true},
    };
    for (const Case& c : cases)
    {
        const int score = Manager().CurrentScore();
        const int perfects = Manager().PerfectCount();
        const std::size_t icons = form.addScoreTexts.size();
        const std::size_t points = form.playerPoints.size();
        for (int id : c.taps)
            Tap(Row(id));
        Rand().ScriptInts({0});  // the sound's draw, if one is played
        Manager().SettleOnePart();

        EXPECT_EQ(Manager().CurrentScore() - score, c.points) << c.what;
        EXPECT_EQ(Manager().PerfectCount() - perfects, c.perfects) << c.what;
        EXPECT_EQ(Rand().ScriptedLeft(), c.sound ? 0u : 1u) << c.what;
        Rand().ClearScript();
        if (c.points > 0)
        {
            ASSERT_EQ(form.addScoreTexts.size(), icons + 1) << c.what;
            EXPECT_EQ(form.addScoreTexts.back(), c.points) << c.what;
            ASSERT_EQ(form.playerPoints.size(), points + 1) << c.what;
            EXPECT_EQ(form.playerPoints.back().point, Manager().CurrentScore()) << c.what;
            EXPECT_FLOAT_EQ(form.playerPoints.back().delay, 1.15f) << c.what;
        }
        else
        {
            EXPECT_EQ(form.addScoreTexts.size(), icons) << c.what;
            EXPECT_EQ(form.playerPoints.size(), points) << c.what;
        }
        EXPECT_EQ(Manager().currentSelectingBodyParts(), nullptr) << c.what;
        if (!c.taps.empty())
        {
            EXPECT_TRUE(Manager().shouldNotExistIds().contains(c.taps.back())) << c.what;
        }
    }
    EXPECT_FALSE(Manager().shouldNotExistIds().contains(202)) << "a tap that was changed is not retired";
    // Row 109's clashes join with it.
    Tap(Row(109));
    Manager().SettleOnePart();
    for (int id : {109, 801, 802, 1501, 1502})
        EXPECT_TRUE(Manager().shouldNotExistIds().contains(id)) << id;
    // The tapped piece is worn at once.
    EXPECT_EQ(Worn(PlayerModel(), ClothesType::Decorations), "deco_beach_1");
}

TEST_F(PlayerManagerChoicesTest, AStationWithoutATapScoresOnlyTheRivalAndALateCorrectTapCounts)
{
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    Manager().AllCorrect = true;
    const int start = Manager().CurrentScore();

    // Station 0: no tap; the rival picks the correct top 1 s later.
    ASSERT_TRUE(WalkToStation(0));
    const DRBodyParts* top = Manager().correctPart();
    ASSERT_NE(top, nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Manager().enemySelectingBodyParts(), top);
    EXPECT_EQ(Worn(EnemyModel(), ClothesType::Clothes), top->ObjectName);

    // Station 1 settles station 0: the rival's +10 and perfect, nothing for the player.
    ASSERT_TRUE(WalkToStation(1));
    EXPECT_EQ(Manager().CurrentScore(), start);
    EXPECT_TRUE(form.addScoreTexts.empty());
    EXPECT_EQ(Manager().CurrentEnemyScore(), 10);
    EXPECT_EQ(Manager().EnemyPerfectCount(), 1);
    ASSERT_FALSE(form.enemyPoints.empty());
    EXPECT_EQ(form.enemyPoints.back(), 10);
    EXPECT_TRUE(Manager().shouldNotExistIds().contains(top->Id()));

    // Station 1: a wrong tap, then the correct one.
    const DRBodyParts* pants = Manager().correctPart();
    ASSERT_NE(pants, nullptr);
    ASSERT_FALSE(Manager().errorParts().empty());
    Tap(*Manager().errorParts()[0]);
    Tap(*pants);
    ASSERT_TRUE(WalkToStation(2));
    EXPECT_EQ(Manager().CurrentScore(), start + 10);
    EXPECT_EQ(Manager().PerfectCount(), 1);
    EXPECT_EQ(form.addScoreTexts, (std::vector<int>{10}));
    EXPECT_EQ(Manager().CurrentEnemyScore(), 20);
}

TEST_F(PlayerManagerChoicesTest, TheRivalFollowsItsPlanOneRealSecondAfterEachStationEvenWhilePaused)
{
    LoadLevel(1);
    // Level 1 decides 85/15/0: a = 1 gives one correct station; selection 2 of (4), (3), (2), (1), (0).
    Rand().ScriptInts({1, 2});
    Manager().DoDecision();
    ASSERT_EQ(Manager().correctSteps(), (Ids{2}));
    ASSERT_TRUE(StartLevel());

    const int stations = static_cast<int>(Manager().patterns().size());
    for (int i = 0; i < stations; ++i)
    {
        ASSERT_TRUE(WalkToStation(i)) << i;
        const DRBodyParts* before = Manager().enemySelectingBodyParts();
        if (i == 0)
            Manager().PauseGame(true);  // the pick does not wait for the walk
        Seconds(0.9f);
        EXPECT_EQ(Manager().enemySelectingBodyParts(), before) << "station " << i << ": not before a second";
        Seconds(0.2f);
        const DRBodyParts* pick = Manager().enemySelectingBodyParts();
        ASSERT_NE(pick, nullptr) << i;
        EXPECT_TRUE(Offered(pick)) << "station " << i << ": picked from the player's choices";
        EXPECT_EQ(pick == Manager().correctPart(), i == 2) << "station " << i;
        EXPECT_EQ(Worn(EnemyModel(), StationType(i)), pick->ObjectName) << i;
        if (i == 0)
            Manager().PauseGame(false);
    }
}

TEST_F(PlayerManagerChoicesTest, AHairStationGivesThePlayerFiveForAnyPieceButTheRivalOnlyItsThemesScore)
{
    // Princess (level 4): top, hair, hat, shoes, decoration; only Princess itself scores here.
    ThemeRow(6).CorrectThemeSequence = {6};
    ThemeRow(6).CorrectThemeScore = {10};
    struct Case
    {
        bool allCorrect;
        bool tapCorrect;
        int playerPoints;
        int enemyPoints;
    };
    LoadLevel(4);
    ASSERT_EQ(Manager().currentTheme()->Id(), 6);
    ASSERT_EQ(StationType(1), ClothesType::Hair);
    Rand().ScriptInts({1, 0});  // the rival is right only at station 4
    Manager().DoDecision();
    ASSERT_EQ(Manager().correctSteps(), (Ids{4}));
    ASSERT_TRUE(StartLevel());
    ASSERT_TRUE(WalkToStation(1));
    ASSERT_EQ(Manager().errorParts().size(), 2u);
    Tap(*Manager().errorParts()[0]);  // hair of another theme
    Seconds(1.1f);                    // the rival's wrong hair
    const int score = Manager().CurrentScore();
    const int enemy = Manager().CurrentEnemyScore();
    const int perfects = Manager().PerfectCount();
    Manager().SettleOnePart();
    EXPECT_EQ(Manager().CurrentScore() - score, 5);
    EXPECT_EQ(Manager().PerfectCount() - perfects, 1);
    EXPECT_EQ(Manager().CurrentEnemyScore() - enemy, 0);

    // The same pieces the other way round: the rival takes the Princess hair, the player too.
    Manager().AllCorrect = true;
    Manager().CreateBodyParts(ClothesType::Hair);
    ASSERT_NE(Manager().correctPart(), nullptr);
    Tap(*Manager().correctPart());
    Manager().EnemyAutomaticallyChangeClothes();
    Seconds(1.1f);
    const int score2 = Manager().CurrentScore();
    const int enemy2 = Manager().CurrentEnemyScore();
    Manager().SettleOnePart();
    EXPECT_EQ(Manager().CurrentScore() - score2, 5);
    EXPECT_EQ(Manager().CurrentEnemyScore() - enemy2, 10);
    EXPECT_EQ(Manager().EnemyPerfectCount(), 1);
}

TEST_F(PlayerManagerChoicesTest, EyebrowStationsOfferThreeEyebrowsAndTheRivalPicksAmongThem)
{
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    Manager().AllCorrect = true;  // no correct eyebrow exists, so it picks among the three anyway
    Manager().CreateBodyParts(ClothesType::Eyebrow);
    const auto& offer = Manager().bodyPartsWaitToChosen();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set<const DRBodyParts*>(offer.begin(), offer.end()).size(), 3u);
    for (const DRBodyParts* piece : offer)
        EXPECT_EQ(piece->BodyPartType, static_cast<int>(ClothesType::Eyebrow));
    EXPECT_EQ(Manager().correctPart(), nullptr);
    EXPECT_EQ(Manager().errorParts(), offer);
    Manager().EnemyAutomaticallyChangeClothes();
    Seconds(1.1f);
    EXPECT_TRUE(Offered(Manager().enemySelectingBodyParts()));
    Tap(*offer[0]);
    Manager().SettleOnePart();
    EXPECT_EQ(Manager().CurrentEnemyScore(), 10);
    EXPECT_EQ(Manager().EnemyPerfectCount(), 1);
    EXPECT_EQ(Manager().PerfectCount(), 1);
}

TEST_F(PlayerManagerChoicesTest, TheDecisionRowIsTheLastWhoseMinLevelIsReached)
{
    auto& rows = content.Rows<Mirova::DRAIDecision>();
    rows = {Decision(2, 99, 100, 0, 0), Decision(5, 3, 0, 0, 100)};
    LoadLevel(1);
    struct Case
    {
        int level;
        std::size_t correct;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {4, 1}, {5, 3}, {40, 3}};
    for (const Case& c : cases)
    {
        Mirova::ProxyManager::UserProxy()->SetLevel(c.level);
        Manager().DoDecision();
        const Ids& steps = Manager().correctSteps();
        EXPECT_EQ(steps.size(), c.correct) << "level " << c.level;
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "level " << c.level;
        EXPECT_EQ(std::set<int>(steps.begin(), steps.end()).size(), steps.size()) << "level " << c.level;
        for (int step : steps)
            EXPECT_LT(step, static_cast<int>(Manager().patterns().size()));
    }
}

TEST_F(PlayerManagerChoicesTest, TheMidLevelInterstitialPausesAtTheFourthStationAndTheThirdSettlesAfterIt)
{
    struct Request
    {
        bool paused;
        int step;
    };
    std::vector<Request> requests;
    const int subscription = Engine::Log::Subscribe(
        [&](const Engine::LogLine& line)
        {
            if (line.text.find("展示插屏 位置=") != std::string_view::npos &&
                Mirova::PlayerManager::Instance())
                requests.push_back({Manager().GamePause(), Manager().currentStep()});
        });
    LoadLevel(3);  // Office: top, trousers, shoes, decoration
    ASSERT_EQ(Manager().patterns().size(), 4u);
    ASSERT_EQ(Manager().stepToLookAd(), 3);
    ASSERT_TRUE(StartLevel());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WalkToStation(i));
    EXPECT_EQ(ads.network.Shows(false), 0);
    Tap(*Manager().correctPart());
    const std::size_t icons = form.addScoreTexts.size();

    ASSERT_TRUE(WalkToStation(3));
    ads.Settle();  // the ad runs out
    Engine::Log::Unsubscribe(subscription);
    EXPECT_EQ(ads.network.Shows(false), 1);
    EXPECT_EQ(ads.network.LastShown(false), "walk_level_middle_F");
    EXPECT_EQ(Mirova::CPAdManager::Instance()->currencyValType,
              Mirova::CPAdManager::InterstitialValType::ValTypeUnlimit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].paused) << "the walk waits while the ad shows";
    EXPECT_EQ(requests[0].step, 4);
    // The answer resumed the walk and settled the third station, and the fourth offers its choices.
    EXPECT_FALSE(Manager().GamePause());
    EXPECT_TRUE(Manager().lookedInterstitialAD());
    EXPECT_EQ(Manager().currentStep(), 4);
    EXPECT_EQ(form.addScoreTexts.size(), icons + 1);
    EXPECT_EQ(Manager().correctPart(), Manager().correctClothes().at(StationType(3)));
    EXPECT_EQ(form.shownButtons.size(), 4u);
    ASSERT_TRUE(WalkToFinalStage());
    EXPECT_EQ(ads.network.Shows(false), 1);
}

TEST_F(PlayerManagerChoicesTest, LevelTwoHasNoMidLevelInterstitial)
{
    LoadLevel(2);
    ASSERT_TRUE(StartLevel());
    for (int i = 0; i < static_cast<int>(Manager().patterns().size()); ++i)
        ASSERT_TRUE(WalkToStation(i));
    EXPECT_EQ(ads.network.Shows(false), 0);
    EXPECT_EQ(Manager().currentStep(), static_cast<int>(Manager().patterns().size()));
}

TEST_F(PlayerManagerChoicesTest, AnInterstitialHeldPastTheRivalsPickDelayScoresEachStationsRivalPickOnce)
{
    ads.network.finishShows = false;  // the mid-level ad stays until it is closed
    LoadLevel(3);                     // Office: four stations, the ad at the fourth
    ASSERT_EQ(Manager().stepToLookAd(), 3);
    ASSERT_TRUE(StartLevel());
    const int stations = static_cast<int>(Manager().patterns().size());
    // The rival's pick of each station, by the step the player is at when it comes.
    std::map<int, const DRBodyParts*> rivalPicks;
    const DRBodyParts* seen = nullptr;
    const auto watch = [&]
    {
        if (Manager().enemySelectingBodyParts() != seen)
        {
            seen = Manager().enemySelectingBodyParts();
            rivalPicks[Manager().currentStep()] = seen;
        }
    };
    for (int step = 1; step <= stations; ++step)
        ASSERT_TRUE(StepUntil(
            [&]
            {
                watch();
                return Manager().currentStep() >= step;
            }));
    ASSERT_TRUE(Manager().GamePause()) << "the ad holds the walk";
    int held = static_cast<int>(std::ceil(2.0 / kStep));
    StepUntil(
        [&]
        {
            watch();
            return --held < 0;
        });
    ASSERT_TRUE(rivalPicks.contains(4)) << "the rival picked at the fourth station while the ad showed";
    ASSERT_TRUE(ads.network.Close());
    ads.Settle();
    EXPECT_FALSE(Manager().GamePause());
    ASSERT_TRUE(StepUntil(
        [&]
        {
            watch();
            return !Manager().isGameStart();
        }));

    ASSERT_EQ(rivalPicks.size(), static_cast<std::size_t>(stations)) << "one pick per station";
    int expected = 0;
    for (const auto& [step, piece] : rivalPicks)
        expected += StationChoices::EnemyScore(*piece, *Manager().currentTheme()).points;
    for (int points : Manager().EnemyRefPoints())
        expected += points;
    EXPECT_EQ(Manager().CurrentEnemyScore(), expected);
}

TEST_F(PlayerManagerChoicesTest, ATapMovesTheCameraCloseAndBackAndANewTapStartsOver)
{
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    const Mirova::PlayerCameraSetting* setting = Manager().CameraSetting();
    ASSERT_NE(setting, nullptr);
    Engine::Transform& camera = Manager().mainCamera->GetTransform();
    auto position = [](const Mirova::CameraData& d, float dy = 0) {
        return Engine::Vector3{d.RelativePosition_x, d.RelativePosition_y + dy, d.RelativePosition_z};
    };
    auto rotation = [](const Mirova::CameraData& d) {
        return Engine::Quaternion::Euler({d.EularAngle_x, d.EularAngle_y, d.EularAngle_z});
    };
    auto expectPose = [&](Engine::Vector3 p, Engine::Quaternion q, const char* when)
    {
        const Engine::Vector3 at = camera.GetLocalPosition();
        EXPECT_NEAR(at.x, p.x, 1e-3f) << when;
        EXPECT_NEAR(at.y, p.y, 1e-3f) << when;
        EXPECT_NEAR(at.z, p.z, 1e-3f) << when;
        EXPECT_LT(Engine::Quaternion::Angle(camera.GetLocalRotation(), q), 0.1f) << when;
    };

    Tap(Row(103));  // trousers: 0.7 lower
    Seconds(1.15f);
    expectPose(position(setting->SideCameraClosed, -0.7f), rotation(setting->SideCameraClosed), "close");
    Seconds(1.3f);
    expectPose(position(setting->SideCamera), rotation(setting->SideCamera), "back");

    Tap(Row(103));
    Seconds(0.5f);
    Tap(Row(105));  // shoes: 1.0 lower; the first close-up is dropped
    Seconds(1.15f);
    expectPose(position(setting->SideCameraClosed, -1.0f), rotation(setting->SideCameraClosed),
               "second close");
    Seconds(1.3f);
    expectPose(position(setting->SideCamera), rotation(setting->SideCamera), "second back");
    EXPECT_EQ(Manager().currentSelectingBodyParts(), &Row(105));
}

TEST_F(PlayerManagerChoicesTest, RateIsTheScoresTensPlusOneCappedAtTenAndDoubledByTheDoubleHeart)
{
    LoadLevel(1);
    struct Case
    {
        int score;
        bool doubleHeart;
        int rate;
    };
    const Case cases[] = {{0, false, 1},    {9, false, 1},   {10, false, 2}, {95, false, 10},
                          {300, false, 10}, {-40, false, 1}, {95, true, 20}, {12, true, 4}};
    for (const Case& c : cases)
    {
        Manager().AddPlayerScore(c.score - Manager().CurrentScore());
        Manager().SetIsDoubleHeart(c.doubleHeart);
        EXPECT_EQ(Manager().CurrentScore(), c.score);
        ASSERT_FALSE(form.playerPoints.empty());
        EXPECT_EQ(form.playerPoints.back().point, c.score) << "shown at once";
        EXPECT_FLOAT_EQ(form.playerPoints.back().delay, 0);
        EXPECT_EQ(Manager().Rate(), c.rate)
            << c.score << (c.doubleHeart ? " with" : " without") << " double heart";
    }
}

}  // namespace

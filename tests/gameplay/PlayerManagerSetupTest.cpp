// The level's set-up over the shipped catwalk scene: theme rotation and names, the stations a
// theme gets, the initial pieces, the runway layout, the interstitial station, the colours and
// effects, the start and the pause; and the camera views' file format.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "ads/ABTestManager.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/PlayerCameraSetting.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "state/AttributeProxy.h"

namespace
{

using Mirova::ClothesType;
using TestSupport::LevelFixture;

// Absolute tolerance for values that are set in one go, such as positions, scales and colours.
// Checks made after the models have walked use 1e-3f instead, because rounding in the float steps
// adds up over many frames.
constexpr float kEps = 1e-4f;

// Tests change the tables and config in `content` first and call LoadLevel afterwards, so that the
// level is built from the changed rows. Once a level is loaded, a test can still switch to another
// theme or level number by setting the level on the user proxy, calling InitTheme and, where
// stations and lanes matter, InitPath.
class PlayerManagerSetupTest : public LevelFixture
{
protected:
    // Returns a reference into the content table itself, so assigning to a field such as PartSeqs
    // changes what a later LoadLevel sees. An unknown id throws, which GoogleTest reports as a
    // failure of the running test.
    Mirova::DRTheme& ThemeRow(int id)
    {
        for (Mirova::DRTheme& row : content.Rows<Mirova::DRTheme>())
            if (row.Id() == id)
                return row;
        throw std::logic_error("no theme " + std::to_string(id));
    }

    // Keeps the order of the manager's stations, so comparing the result with a literal vector
    // checks order, count and duplicates together. The cast to int lets the result be compared
    // with the numbers used in PartSeqs.
    std::vector<int> StationTypes()
    {
        std::vector<int> types;
        for (const auto& station : Manager().patterns())
            types.push_back(static_cast<int>(station->clothesType));
        return types;
    }

    // Station and stage positions are compared relative to this world z, so the expected tables
    // hold wherever the scene puts the start point.
    float RunwayStartZ() { return Manager().roadStartPoint->GetTransform().GetPosition().z; }

    // Gives an empty string when no piece of the type is shown. An equality check then fails with
    // a readable message instead of dereferencing null, while an inequality check also passes for
    // a model that wears nothing of that type.
    static std::string ShownName(const Mirova::CharacterBase& model, ClothesType type)
    {
        const Engine::SceneObject* piece = model.GetShownPiece(type);
        return piece ? piece->GetName() : std::string();
    }
};

TEST_F(PlayerManagerSetupTest, TheShippedSceneBuildsALevelWithoutComplaint)
{
    // The capture has to exist before LoadLevel, since the messages of interest are written while
    // the level is being built. A single entry at a level other than Info fails the test and is
    // printed with its text.
    Engine::LogCapture log;
    LoadLevel(1);
    for (const auto& entry : log.Entries())
        EXPECT_TRUE(entry.level == Engine::LogLevel::Info)
            << Engine::LogLevelName(entry.level) << ": " << entry.text;
    // Every scene reference is set.
    const Mirova::PlayerManager& m = Manager();
    EXPECT_TRUE(m.mainCamera && m.frontCamera && m.playerStartPoint && m.enemyStartPoint &&
                m.roadStartPoint && m.lastStage && m.patternsRoot && m.road && m.playerRoot &&
                m.groundRenderer && m.backRenderer && m.totalSigns);
    EXPECT_EQ(m.patternsPref.size(), 7u);
    EXPECT_EQ(m.SceneEffects.size(), 16u);
    for (const auto& station : m.patternsPref)
        EXPECT_TRUE(station);
    for (const auto& effect : m.SceneEffects)
        EXPECT_TRUE(effect);
}

TEST_F(PlayerManagerSetupTest, ThemeAndNameFollowTheLevelAndThePassThroughTheThemes)
{
    // Shipped: 16 themes, 15 of them in the rotation (ExpDefault 1 is Beach, 2 Sport, 4 Princess).
    // Sport keeps a single name here.
    std::erase_if(content.Rows<Mirova::DRThemeNames>(),
                  [](const Mirova::DRThemeNames& row) { return row.Id() == 1042 || row.Id() == 1043; });
    LoadLevel(1);
    struct Case
    {
        int level;
        int theme;
        int nameId;
    };
    // Counting from zero, the expected values agree with theme index (level - 1) % 15 and pass
    // (level - 1) / 16, the pass then wrapping over the names the theme has. Level 49 gives 48 %
    // 15 = 3, the fourth theme of the rotation, and 48 / 16 = 3, which wraps over three names back
    // to the first, 1061. Because the divisors differ, level 16 repeats the first theme before the
    // name moves on.
    const Case cases[] = {
        {1, 1, 1011},   // first theme of the rotation, first name
        {16, 1, 1011},  // n + 1 = 16: the rotation starts again, still the first pass of the table
        {17, 4, 1041},  // second pass (T + 1): Sport has one name only
        {31, 1, 1012},  // second pass: Beach's second name
        {49, 6, 1061},  // fourth pass: Princess's three names wrap round
    };
    for (const Case& c : cases)
    {
        // The level must be set before InitTheme(-1), because -1 names no theme and leaves the
        // choice to the level. The two null checks are ASSERTs so that the ids are not read
        // through a null pointer.
        Mirova::ProxyManager::UserProxy()->SetLevel(c.level);
        Manager().InitTheme(-1);
        ASSERT_NE(Manager().currentTheme(), nullptr) << "level " << c.level;
        EXPECT_EQ(Manager().currentTheme()->Id(), c.theme) << "level " << c.level;
        ASSERT_NE(Manager().themeName(), nullptr) << "level " << c.level;
        EXPECT_EQ(Manager().themeName()->Id(), c.nameId) << "level " << c.level;
    }
    // A contest stage names its theme directly; the name still follows the pass.
    Manager().InitTheme(15);
    EXPECT_EQ(Manager().currentTheme()->Id(), 15);
}

TEST_F(PlayerManagerSetupTest, StationsOnlyForTypesWithPiecesOfTheThemeAndATemplate)
{
    // Beach asks for hair (no beach hair here), eyebrows (always offered), tops, trousers (no
    // template in this scene) and hats, in that order.
    ThemeRow(1).PartSeqs = {0, 1, 2, 3, 5};
    std::erase_if(content.Rows<Mirova::DRBodyParts>(),
                  [](const Mirova::DRBodyParts& row) { return row.Theme == 1 && row.BodyPartType == 0; });
    LoadLevel(1,
              [](nlohmann::json& scene)
              {
                  // The path relies on the manager being the first component of the first root in
                  // the scene file. std::remove only moves the kept entries forward, so the
                  // surrounding erase is needed to cut off the leftover tail of the array.
                  auto& refs = scene["roots"][0]["components"][0]["patternsPref"];
                  refs.erase(std::remove(refs.begin(), refs.end(), "StationTemplates/Station_Pants"),
                             refs.end());
              });
    ASSERT_EQ(Manager().currentTheme()->Id(), 1);
    EXPECT_EQ(StationTypes(), (std::vector<int>{1, 2, 5}));
    for (const auto& station : Manager().patterns())
    {
        EXPECT_EQ(station->GetSceneObject().GetParent(), Manager().patternsRoot.Get());
        EXPECT_TRUE(station->GetSceneObject().IsActiveInHierarchy());
    }
}

TEST_F(PlayerManagerSetupTest, InitialClothesStopAtTheFirstEndMark)
{
    // 109 deco_beach_1 (exclusive with 801, 802, 1501, 1502), the end mark, then 107 hat_beach_1.
    ThemeRow(1).InitialClothes = {109, -1, 107};
    LoadLevel(1);
    for (const Mirova::CharacterBase* model : {static_cast<Mirova::CharacterBase*>(PlayerModel()),
                                               static_cast<Mirova::CharacterBase*>(EnemyModel())})
    {
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(ShownName(*model, ClothesType::Decorations), "deco_beach_1");
        EXPECT_NE(ShownName(*model, ClothesType::Hat), "hat_beach_1");
        // InitialClothes names no top and no trousers in this test, so these two types show that
        // the base pieces still fill what the theme's list leaves open.
        EXPECT_EQ(ShownName(*model, ClothesType::Clothes), "top_base_1");  // row 258
        EXPECT_EQ(ShownName(*model, ClothesType::Pants), "pants_base_1");  // row 333
    }
    // The player's initial piece and what excludes it are never offered.
    const std::set<int>& excluded = Manager().shouldNotExistIds();
    for (int id : {109, 801, 802, 1501, 1502})
        EXPECT_EQ(excluded.count(id), 1u) << id;
    // 107 stands behind the end mark, so it must be missing from the exclusion set as well as from
    // the models. This shows that the set is built from the same shortened list.
    EXPECT_EQ(excluded.count(107), 0u);
}

TEST_F(PlayerManagerSetupTest, ModelsAndCamerasStandAtTheStartPoints)
{
    LoadLevel(1);
    ASSERT_NE(PlayerModel(), nullptr);
    ASSERT_NE(EnemyModel(), nullptr);
    const Engine::Vector3 playerStart = Manager().playerStartPoint->GetTransform().GetPosition();
    const Engine::Vector3 enemyStart = Manager().enemyStartPoint->GetTransform().GetPosition();
    EXPECT_NEAR(PlayerModel()->GetTransform().GetPosition().x, playerStart.x, kEps);
    EXPECT_NEAR(EnemyModel()->GetTransform().GetPosition().x, enemyStart.x, kEps);
    // Without this check the two comparisons above would also hold if both start points shared one
    // x and the models stood in the same lane.
    EXPECT_NE(playerStart.x, enemyStart.x);
    EXPECT_EQ(PlayerModel()->GetSceneObject().GetParent(), Manager().playerRoot.Get());
    EXPECT_EQ(EnemyModel()->GetSceneObject().GetParent(), Manager().playerRoot.Get());
    EXPECT_EQ(PlayerModel()->currentMotion, Mirova::PlayerMotion::idle);
    EXPECT_EQ(EnemyModel()->currentMotion, Mirova::PlayerMotion::idle);

    // Both cameras ride on the player; the main one shows the waiting view.
    EXPECT_EQ(Manager().mainCamera->GetSceneObject().GetParent(), &PlayerModel()->GetSceneObject());
    EXPECT_EQ(Manager().frontCamera->GetSceneObject().GetParent(), &PlayerModel()->GetSceneObject());
    const Mirova::CameraData& front = Manager().CameraSetting()->FrontCamera;
    // The view's offset is added along the world axes, with no rotation of the model taken into
    // account. The expectation therefore holds for a model standing unrotated at its start point.
    const Engine::Vector3 camera = Manager().mainCamera->GetTransform().GetPosition();
    const Engine::Vector3 model = PlayerModel()->GetTransform().GetPosition();
    EXPECT_NEAR(camera.x, model.x + front.RelativePosition_x, kEps);
    EXPECT_NEAR(camera.y, model.y + front.RelativePosition_y, kEps);
    EXPECT_NEAR(camera.z, model.z + front.RelativePosition_z, kEps);
    // The second camera stays switched off while the level waits; StartGame turns it on, which
    // StartGameAtDoubleSpeed checks.
    EXPECT_FALSE(Manager().frontCamera->GetSceneObject().IsActiveSelf());
}

TEST_F(PlayerManagerSetupTest, RunwayLayoutFollowsThePartLength)
{
    struct Case
    {
        float partLength;
        std::vector<int> partSeqs;
        int segments;  // per lane
        float stretch;
        std::vector<float> stations;
        float stage;
    };
    // With n stations the runway length is R = 3 + n * partLength, and the stage stands 2.8 beyond
    // it. A lane gets floor(R / 10) segments, stretched to fill R exactly. For length 8 and five
    // stations R = 43, so there are 4 segments with stretch 43 / 40 = 1.075, and the stage is at
    // 45.8. Stations start at 3 and follow at intervals of partLength.
    const Case cases[] = {
        {8, {2, 3, 4, 5, 6}, 4, 1.075f, {3, 11, 19, 27, 35}, 45.8f},  // R = 43
        {6, {2}, 0, 0, {3}, 11.8f},                                   // R = 9: too short for a segment
        {3.5f, {2, 3}, 1, 1.0f, {3, 6.5f}, 12.8f},                    // R = 10 exactly
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "part length " << c.partLength);
        // Each case needs fresh content and a fresh level, so the fixture is cycled by hand. The
        // first TearDown closes the SetUp that GoogleTest ran, and GoogleTest's own final TearDown
        // closes the last SetUp made here, which keeps the calls paired.
        TearDown();
        SetUp();
        content.Config["Default.SinglePartLength"].floatValue = c.partLength;
        ThemeRow(1).PartSeqs = c.partSeqs;
        LoadLevel(1);
        ASSERT_EQ(Manager().patterns().size(), c.stations.size());
        const float z0 = RunwayStartZ();
        for (std::size_t i = 0; i < c.stations.size(); ++i)
        {
            const Engine::Vector3 p = Manager().patterns()[i]->GetTransform().GetPosition();
            EXPECT_NEAR(p.z - z0, c.stations[i], kEps) << "station " << i;
            EXPECT_NEAR(p.x, 0, kEps);
        }
        EXPECT_NEAR(Manager().lastStage->GetTransform().GetPosition().z - z0, c.stage, kEps);

        for (const char* lane : {"lRoad", "rRoad"})
        {
            Engine::SceneObject* laneObject = Manager().road->Find(lane);
            ASSERT_NE(laneObject, nullptr) << lane;
            // The lane object must exist even when it holds no segments. With R = 9 the expected
            // count is 0, so the loop below does not run and that case's stretch of 0 is not
            // compared.
            ASSERT_EQ(static_cast<int>(laneObject->GetChildCount()), c.segments) << lane;
            const float x =
                (std::string(lane) == "lRoad" ? Manager().playerStartPoint : Manager().enemyStartPoint)
                    ->GetTransform()
                    .GetPosition()
                    .x;
            for (int i = 0; i < c.segments; ++i)
            {
                const Engine::Transform& segment = laneObject->GetChild(i)->GetTransform();
                EXPECT_EQ(laneObject->GetChild(i)->GetName(), "road_beach");  // theme 1's RoadAssetsId 21001
                EXPECT_NEAR(segment.GetLocalScale().x, 0.8f, kEps);
                EXPECT_NEAR(segment.GetLocalScale().z, c.stretch, kEps);
                EXPECT_NEAR(segment.GetLocalPosition().x, x, kEps);
                // Segments lie end to end in child order. With stretch 1.075 they start at 0,
                // 10.75, 21.5 and 32.25, and the fourth ends at 43, the full runway length.
                EXPECT_NEAR(segment.GetLocalPosition().z, c.stretch * 10 * i, kEps);
            }
        }
    }
}

TEST_F(PlayerManagerSetupTest, InterstitialStationFromLevelThree)
{
    ThemeRow(2).PartSeqs = {2, 3, 4};      // three stations
    ThemeRow(14).PartSeqs = {2, 4, 5, 6};  // four
    LoadLevel(1);
    ASSERT_EQ(Manager().patterns().size(), 5u);
    EXPECT_TRUE(Manager().lookedInterstitialAD());
    // INT_MAX together with a true "looked" flag is how a level without an interstitial station is
    // expressed: no step count reaches it and the ad already counts as seen.
    EXPECT_EQ(Manager().stepToLookAd(), INT_MAX);

    struct Case
    {
        int level;
        int theme;
        bool looked;
        int step;
    };
    // The expected step agrees with n / 2 + 1 in integer division for n stations: 3 give 2, 4 give
    // 3 and 5 give 3. The last case returns to level 2 after cases that had the station, so it
    // shows that a rebuild resets both values instead of keeping the earlier ones.
    const Case cases[] = {
        {2, 1, true, INT_MAX}, {3, 2, false, 2}, {3, 14, false, 3}, {7, 1, false, 3}, {2, 2, true, INT_MAX}};
    for (const Case& c : cases)
    {
        Mirova::ProxyManager::UserProxy()->SetLevel(c.level);
        Manager().InitTheme(c.theme);
        // InitPath lays out the current theme's stations, so it has to follow InitTheme; in the
        // other order the path would belong to the previous case's theme.
        Manager().InitPath();
        EXPECT_EQ(Manager().lookedInterstitialAD(), c.looked) << "level " << c.level << " theme " << c.theme;
        EXPECT_EQ(Manager().stepToLookAd(), c.step) << "level " << c.level << " theme " << c.theme;
    }
    Steps(1);  // the replaced stations and lanes are gone at the end of the frame
    EXPECT_EQ(Manager().patternsRoot->GetChildCount(), Manager().patterns().size());
    EXPECT_EQ(Manager().road->GetChildCount(), 2u);
}

// The switches' other groups, as a test sets them: the interstitial station moved or dropped, the
// shared runway segment, the back walking view.
TEST_F(PlayerManagerSetupTest, TheShorteningSwitchMovesOrDropsTheInterstitialStation)
{
    using Shorten = Mirova::ABTestManager::ShortenIntersitiType;
    // The switch is a static that outlives the test. Restoring it in a destructor also covers an
    // early return from a failed ASSERT, which would otherwise leave the group set for later tests
    // in the same process.
    struct Restore
    {
        ~Restore() { Mirova::ABTestManager::ShortenInter = Shorten::Default; }
    } restore;
    ThemeRow(2).PartSeqs = {2, 3, 4};  // three stations; theme 1 has five
    LoadLevel(1);
    struct Case
    {
        Shorten group;
        int level;
        int theme;
        bool looked;
        int step;
    };
    // Experiment1 drops the station for both themes and levels tried. Experiment2 moves it from
    // step 3 to step 2 in the theme with five stations, drops it in the theme with three, and
    // still has none at level 2. The Default rows at the end check that the ordinary steps come
    // back after the other groups.
    const Case cases[] = {
        {Shorten::Experiment1, 3, 1, true, INT_MAX}, {Shorten::Experiment1, 7, 2, true, INT_MAX},
        {Shorten::Experiment2, 3, 1, false, 2},      {Shorten::Experiment2, 7, 2, true, INT_MAX},
        {Shorten::Experiment2, 2, 1, true, INT_MAX}, {Shorten::Default, 3, 1, false, 3},
        {Shorten::Default, 3, 2, false, 2},
    };
    for (const Case& c : cases)
    {
        Mirova::ABTestManager::ShortenInter = c.group;
        Mirova::ProxyManager::UserProxy()->SetLevel(c.level);
        Manager().InitTheme(c.theme);
        Manager().InitPath();
        const std::string what = "group " + std::to_string(static_cast<int>(c.group)) + " level " +
                                 std::to_string(c.level) + " theme " + std::to_string(c.theme);
        EXPECT_EQ(Manager().lookedInterstitialAD(), c.looked) << what;
        EXPECT_EQ(Manager().stepToLookAd(), c.step) << what;
    }
}

TEST_F(PlayerManagerSetupTest, TheRoadTypeSeqOneNoRoadLaysTheSharedSegment)
{
    using Road = Mirova::ABTestManager::CLOTHES_ROAD_TYPE;
    struct Restore
    {
        ~Restore() { Mirova::ABTestManager::GetClotherRoadType = Road::SeqTwo; }
    } restore;
    LoadLevel(1);
    struct Case
    {
        Road group;
        const char* segment;
    };
    // The level was loaded with the switch at its usual value, so each case lays the path again.
    // SeqOne follows SeqOneNoRoad to show that the theme's own segment returns once the shared one
    // is no longer asked for.
    for (const Case c : {Case{Road::SeqOneNoRoad, "road_shared"}, Case{Road::SeqOne, "road_beach"}})
    {
        Mirova::ABTestManager::GetClotherRoadType = c.group;
        Manager().InitPath();
        Steps(1);  // the replaced lanes are gone at the end of the frame
        const Engine::SceneObject* lane = Manager().road->Find("lRoad");
        ASSERT_NE(lane, nullptr);
        // Guards the loop below, which would pass without checking a single name if the lane were
        // empty.
        ASSERT_GT(lane->GetChildCount(), 0u);
        for (std::size_t i = 0; i < lane->GetChildCount(); ++i)
            EXPECT_EQ(lane->GetChild(i)->GetName(), c.segment) << "road type " << static_cast<int>(c.group);
    }
}

TEST_F(PlayerManagerSetupTest, WithTheSideCameraOffTheLevelWalksInTheBackView)
{
    struct Restore
    {
        ~Restore() { Mirova::ABTestManager::GetIsSideCamera = true; }
    } restore;
    Mirova::ABTestManager::GetIsSideCamera = false;
    LoadLevel(1);
    Manager().StartGame(1);
    // The opening camera move lasts 1.5 s, so 1.6 s is just enough for it to finish and for
    // walking to begin before the camera's offset from the model is measured.
    Seconds(1.6f);
    ASSERT_TRUE(Manager().isGameStart());
    const Mirova::CameraData& back = Manager().CameraSetting()->BackCamera;
    const Engine::Vector3 camera = Manager().mainCamera->GetTransform().GetPosition();
    const Engine::Vector3 model = PlayerModel()->GetTransform().GetPosition();
    EXPECT_NEAR(camera.x - model.x, back.RelativePosition_x, 1e-3f);
    EXPECT_NEAR(camera.y - model.y, back.RelativePosition_y, 1e-3f);
}

TEST_F(PlayerManagerSetupTest, NightThemesAreDarkAndEachThemePlaysItsOwnEffect)
{
    // The scene lists effects for themes 1..15 only here.
    LoadLevel(1, [](nlohmann::json& scene) { scene["roots"][0]["components"][0]["SceneEffects"].erase(15); });
    const Engine::Color day{0.5279903f, 0.761822f, 0.990566f, 1};
    const Engine::Color daySky{0.3726415f, 0.7766753f, 1.0f, 1};
    const Engine::Color night{0.2914293f, 0.43f, 0.5566037f, 1};
    const Engine::Color nightSky{0.1617124f, 0.3369733f, 0.4339623f, 1};
    // Compares red, green and blue within kEps but alpha exactly, as the expected colours all have
    // an alpha of 1.
    auto near = [](Engine::Color a, Engine::Color b)
    {
        return std::abs(a.r - b.r) < kEps && std::abs(a.g - b.g) < kEps && std::abs(a.b - b.b) < kEps &&
               a.a == b.a;
    };

    // The order alternates dark and bright themes, so each pass has to replace the colours left by
    // the one before. Theme 16 has no entry in the shortened effect list and must neither read
    // past its end nor leave the effect of theme 13 running.
    for (int theme : {9, 1, 13, 16})
    {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        // InitTheme comes first because the effect and the colours are taken from the current
        // theme. DisableAllEffect then clears the previous pass's effect before the new one is
        // started, so that at most one stays active.
        Manager().InitTheme(theme);
        Manager().DisableAllEffect();
        Manager().PlayThemeEffect();
        Manager().SetEnviromentColor();
        const bool dark = theme == 9 || theme == 13;
        for (const Engine::MeshRenderer* renderer :
             {Manager().groundRenderer.Get(), Manager().backRenderer.Get()})
            EXPECT_TRUE(near(renderer->GetSharedMaterial()->GetColor(), dark ? night : day));
        EXPECT_TRUE(near(Manager().mainCamera->backgroundColor, dark ? nightSky : daySky));

        const auto& effects = Manager().SceneEffects;
        ASSERT_EQ(effects.size(), 15u);
        for (std::size_t i = 0; i < effects.size(); ++i)
        {
            // Effects are stored by theme id minus one: theme 9 uses index 8. For theme 16 this
            // would be index 15, which the 15 entries do not contain, so every effect is expected
            // to be off.
            const bool own = static_cast<int>(i) == theme - 1;
            EXPECT_EQ(effects[i]->IsActiveSelf(), own) << "effect " << i;
            if (own)
            {
                std::vector<Engine::ParticleSystem*> systems;
                effects[i]->GetComponentsInChildren(systems, true);
                ASSERT_FALSE(systems.empty());
                for (const auto* system : systems)
                    EXPECT_TRUE(system->IsPlaying());
            }
        }
    }
}

TEST_F(PlayerManagerSetupTest, StartGameAtDoubleSpeed)
{
    LoadLevel(1);
    // The score level is set before the start because StartGame adds ScoreLevel() once to the
    // current score. The form must receive the resulting total, not the increment, and without a
    // delay.
    Mirova::ProxyManager::AttributeProxy()->SetScoreLevel(4);
    const int scoreBefore = Manager().CurrentScore();
    Engine::LogCapture log;
    Manager().StartGame(2);
    EXPECT_TRUE(log.Contains("Speed:2"));
    EXPECT_TRUE(Manager().frontCamera->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Manager().CurrentScore(), scoreBefore + Mirova::ProxyManager::AttributeProxy()->ScoreLevel());
    ASSERT_FALSE(form.playerPoints.empty());
    EXPECT_EQ(form.playerPoints.back().point, Manager().CurrentScore());
    EXPECT_EQ(form.playerPoints.back().delay, 0);

    // The opening camera move takes 1.5 s; nothing walks before it ends.
    const float startZ = PlayerModel()->GetTransform().GetPosition().z;
    // The two waits straddle the 1.5 s camera move: at 1.4 s the game has not started and the
    // player has not moved, and at 1.6 s both models walk.
    Seconds(1.4f);
    EXPECT_FALSE(Manager().isGameStart());
    EXPECT_NEAR(PlayerModel()->GetTransform().GetPosition().z, startZ, kEps);
    Seconds(0.2f);
    ASSERT_TRUE(Manager().isGameStart());
    EXPECT_EQ(PlayerModel()->currentMotion, Mirova::PlayerMotion::walk);
    EXPECT_EQ(EnemyModel()->currentMotion, Mirova::PlayerMotion::walk);

    const Mirova::CameraData& side = Manager().CameraSetting()->SideCamera;
    const Engine::Vector3 camera = Manager().mainCamera->GetTransform().GetPosition();
    const Engine::Vector3 model = PlayerModel()->GetTransform().GetPosition();
    EXPECT_NEAR(camera.x - model.x, side.RelativePosition_x, 1e-3f);
    EXPECT_NEAR(camera.y - model.y, side.RelativePosition_y, 1e-3f);

    for (const Mirova::CharacterBase* m : {static_cast<Mirova::CharacterBase*>(PlayerModel()),
                                           static_cast<Mirova::CharacterBase*>(EnemyModel())})
    {
        // A model advances 0.03 per step at speed 1, so ten steps at speed 2 cover 10 * 0.03 * 2 =
        // 0.6. The start is read afresh for each model, because the enemy has also been walking
        // during the ten steps used to measure the player.
        const float before = m->GetTransform().GetPosition().z;
        Steps(10);
        EXPECT_NEAR(m->GetTransform().GetPosition().z - before, 10 * 0.03f * 2, 1e-3f);
        ASSERT_FALSE(m->animators.empty());
        for (const auto& animator : m->animators)
            EXPECT_FLOAT_EQ(animator->GetSpeed(), 2);
    }
}

TEST_F(PlayerManagerSetupTest, PauseStopsBothModelsAndResumeKeepsTheStepButPlaysAtSpeedOne)
{
    LoadLevel(1);
    ASSERT_TRUE(StartLevel(2));
    Manager().PauseGame(true);
    EXPECT_TRUE(Manager().GamePause());
    const float player = PlayerModel()->GetTransform().GetPosition().z;
    const float enemy = EnemyModel()->GetTransform().GetPosition().z;
    Steps(20);
    EXPECT_FLOAT_EQ(PlayerModel()->GetTransform().GetPosition().z, player);
    EXPECT_FLOAT_EQ(EnemyModel()->GetTransform().GetPosition().z, enemy);
    EXPECT_FLOAT_EQ(PlayerModel()->animators.front()->GetSpeed(), 0);

    Manager().PauseGame(false);
    Steps(5);
    // The step length still carries the speed of 2 the level was started with, 0.03 * 2 = 0.06, so
    // five steps cover 0.3. Only the animator's speed falls back to 1 after a pause, and the two
    // checks keep that difference fixed.
    EXPECT_NEAR(PlayerModel()->GetTransform().GetPosition().z - player, 5 * 0.06f, 1e-3f);
    EXPECT_FLOAT_EQ(PlayerModel()->animators.front()->GetSpeed(), 1);
}

TEST_F(PlayerManagerSetupTest, StationsCountThePlayerAndTheProgressBarFallsTowardsTheNextTarget)
{
    guideShown = true;  // no pause at the first station
    LoadLevel(1);
    ASSERT_TRUE(StartLevel());
    const int n = static_cast<int>(Manager().patterns().size());
    ASSERT_EQ(n, 5);
    ASSERT_TRUE(WalkToStation(0));
    EXPECT_EQ(Manager().currentStep(), 1);  // the station's trigger reached the controller
    EXPECT_TRUE(form.progress.empty());     // nothing to show before the first station

    // Targets 1 to 4 are the remaining stations and target 5 is the final stage. The step count
    // rises by one at each station but stays at 5 on the last leg, since the stage is not a
    // station.
    for (int i = 1; i <= n; ++i)
    {
        // Cleared before each leg so that the first and last values belong to this walk alone; the
        // previous leg ended near 0 and would break the ordering check.
        form.progress.clear();
        const std::int64_t firstFrame = world->GetTime().frameCount;
        ASSERT_TRUE(i < n ? WalkToStation(i) : WalkToFinalStage()) << "target " << i;
        const std::int64_t frames = world->GetTime().frameCount - firstFrame;
        EXPECT_EQ(Manager().currentStep(), i < n ? i + 1 : n);
        // Every other frame (one physics step each here), falling from about 1 to about 0.
        ASSERT_GE(form.progress.size(), 10u);
        // A leg of 40 frames should report about 20 values. The tolerance of one allows for a leg
        // that begins or ends on either side of the alternation.
        EXPECT_NEAR(static_cast<double>(form.progress.size()), frames / 2.0, 1.0);
        EXPECT_GT(form.progress.front(), 0.9f);
        EXPECT_LT(form.progress.front(), 1.1f);  // the trigger is entered a little before the station
        EXPECT_GE(form.progress.back(), 0.0f);
        EXPECT_LT(form.progress.back(), 0.05f);
        // Sorted when read backwards means that the values do not rise from front to back; equal
        // neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(form.progress.rbegin(), form.progress.rend()));
    }
}

TEST(PlayerCameraSettingTest, ReadsTheShippedViewsAndRefusesBrokenOnes)
{
    auto shipped = Engine::FileSystem::ReadAllText(std::filesystem::path(MIROVA_RESOURCES_DIR) /
                                                   "PlayerCameraSetting.json");
    ASSERT_TRUE(shipped);
    std::string error;
    auto setting = Mirova::PlayerCameraSetting::Parse(*shipped, error);
    ASSERT_TRUE(setting) << error;
    EXPECT_GT(setting->FrontCamera.RelativePosition_z, 0);  // in front of the model, looking back
    EXPECT_NEAR(setting->FrontCamera.EularAngle_y, 180, kEps);
    EXPECT_LT(setting->SideCamera.RelativePosition_x, 0);  // beside the player's lane

    // The broken inputs are made from the shipped file with one change each, so a refusal can only
    // come from that change. The wrong type is the string "3", which looks like a number but must
    // not be converted.
    nlohmann::json good = nlohmann::json::parse(*shipped);
    struct Case
    {
        const char* what;
        std::string text;
    };
    nlohmann::json missingRecord = good;
    missingRecord.erase("CaptureCamera");
    nlohmann::json missingMember = good;
    missingMember["SideCamera"].erase("EularAngle_y");
    nlohmann::json wrongType = good;
    wrongType["FrontCamera"]["RelativePosition_z"] = "3";
    const Case cases[] = {{"not JSON", "{ FrontCamera"},
                          {"not an object", "[1, 2]"},
                          {"a record missing", missingRecord.dump()},
                          {"a member missing", missingMember.dump()},
                          {"a member of the wrong type", wrongType.dump()}};
    for (const Case& c : cases)
    {
        // Emptied each time so that a message left by the previous case cannot satisfy the check
        // that a refusal explains itself.
        error.clear();
        EXPECT_FALSE(Mirova::PlayerCameraSetting::Parse(c.text, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace

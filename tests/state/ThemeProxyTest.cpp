// ThemeProxy over the state fixture: the first owned piece of each theme, choosing and clearing
// outfits, and the lucky spin's theme slots.
#include "PlayerProxyFixture.h"

#include <map>
#include <set>

#include "platform/engine/Log.h"
#include "shell/GameConstants.h"

using namespace Mirova;
using namespace TestSupport;

namespace
{

// Item ids shared by the tests below. The stored JSON texts repeat them as plain numbers (150 is
// P, 151 is Q), so a change here has to be made there too.
constexpr int P = 150, Q = 151, R = 152, H = 550;

// Adds content builders to the player fixture. A test fills the content first and then calls
// Start, or calls Install and RegisterProxies separately when it has to put a stored model in
// between.
class ThemeProxyTest : public PlayerProxyFixture
{
protected:
    void SetUp() override
    {
        PlayerProxyFixture::SetUp();
        // Without unlock rows no level hands out a piece of its own, so the outfits a test sees
        // come from the item rows it sets.
        content.UnlockSilently.clear();
        content.UnlockSequence.clear();
    }

    // P and Q (owned) and R (not owned) are clothes of theme 7, Q also of theme 9; H is owned
    // hair worn in theme 8, which does not count as an outfit.
    void OwnedClothes()
    {
        // The third argument is the default count: 1 makes an item owned from the first start, 0
        // leaves R unowned.
        content.Item = {ItemRow(ItemPropId::Coin, ItemType::Currency), ItemRow(P, ItemType::Clothes, 1),
                        ItemRow(Q, ItemType::Clothes, 1), ItemRow(R, ItemType::Clothes, 0),
                        ItemRow(H, ItemType::Hair, 1)};
        // Row 701 is the first of theme 7 but names the unowned R, so choosing P from row 702
        // shows that unowned pieces are passed over. Row 706 names item 999, which has no item
        // row, so theme 10 must get no record.
        content.BodyParts = {BodyPartRow(701, 7, R), BodyPartRow(702, 7, P), BodyPartRow(703, 7, Q),
                             BodyPartRow(704, 8, H), BodyPartRow(705, 9, Q), BodyPartRow(706, 10, 999)};
    }

    // Five themes whose rotation order (by ExpDefault) is 2, 4, 1, 5, 3; names per theme:
    // 1: 11 12 13, 2: 21 22, 3: 31, 4: 41 42 43, 5: 51 52 53.
    void FiveThemes()
    {
        // Ids and sort keys disagree, so code that took the themes in id order would find theme 5
        // instead of 3 in the fifth place.
        content.Theme = {ThemeRow(1, 3), ThemeRow(2, 1), ThemeRow(3, 5), ThemeRow(4, 2), ThemeRow(5, 4)};
        content.ThemeNames.clear();
        for (int theme = 1; theme <= 5; ++theme)
        {
            // Name ids are theme * 10 + n, so 42 reads as the second name of theme 4. The
            // differing counts make a wrap-around within a theme's names visible.
            const int count = theme == 2 ? 2 : theme == 3 ? 1 : 3;
            for (int n = 1; n <= count; ++n)
                content.ThemeNames.push_back(ThemeNameRow(theme * 10 + n, theme));
        }
    }

    // Returned by value, so a list taken before a change is not altered by it.
    std::vector<ThemeSelectedClothes> Records() { return themes->Data().SelectedClothes1; }
};

// Chosen outfits -----------------------------------------------------------------------

TEST_F(ThemeProxyTest, EachThemeStartsWithTheFirstOwnedPieceAndAChoiceReplacesIt)
{
    OwnedClothes();
    Start();
    // Theme 7 gets P, the first owned of R, P, Q, and theme 9 gets Q. Theme 8 has only hair and
    // theme 10 only an unknown item, so neither has a record.
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{7, P}, {9, Q}}));
    EXPECT_EQ(Stored("ThemeProxy"),
              nlohmann::json::parse(
                  R"({"SelectedClothes1":[{"themeId":7,"clothId":150},{"themeId":9,"clothId":151}]})"));
    EXPECT_TRUE(themes->IsSelectingClothes(P, 7));
    EXPECT_FALSE(themes->GetSelected(8).has_value());

    themes->SelectClothes(Q, 7);
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{7, Q}, {9, Q}}));
    EXPECT_TRUE(themes->IsSelectingClothes(Q, 7));
    EXPECT_FALSE(themes->IsSelectingClothes(P, 7));
    // Theme 12 has no body part row and R is not owned. SelectClothes checks neither: it appends a
    // new record.
    themes->SelectClothes(R, 12);
    EXPECT_EQ(themes->GetSelected(12)->clothId, R);

    // Start-up fills in only themes without a record, so Q is not replaced by P, the first owned
    // piece.
    Restart();
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{7, Q}, {9, Q}, {12, R}}));
}

TEST_F(ThemeProxyTest, AFirstStartChoosesTheOutfitsOwnedByDefaultAndThoseOfLevelZero)
{
    // Replaces the content trimmed in SetUp and so brings the unlock rows back.
    content = ShippedContent();
    Start();
    // 102 comes by default; 107, 103 and 111 are the silent unlocks of level 0, granted while
    // the user proxy registers, before this proxy.
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{1, 102}, {2, 103}, {4, 107}, {6, 111}}));
}

TEST_F(ThemeProxyTest, AStoredChoiceWinsOverTheFirstOwnedPiece)
{
    OwnedClothes();
    Install();
    // The model has to be in the settings before RegisterProxies, because the proxy reads it while
    // starting.
    Settings().SetObject(
        "ThemeProxy",
        nlohmann::json::parse(
            R"({"SelectedClothes1":[{"themeId":7,"clothId":151},{"themeId":7,"clothId":150}]})"));
    RegisterProxies();
    // Theme 7 already has records and is left alone, its duplicate included. Theme 9 has none, so
    // Q is appended for it.
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{7, Q}, {7, P}, {9, Q}}));
    EXPECT_EQ(themes->GetSelected(7)->clothId, Q);  // the first record of a theme is the one used
    // Writing follows the same rule as reading: only the first record of the theme changes, and
    // the duplicate keeps P.
    themes->SelectClothes(R, 7);
    EXPECT_EQ(Records()[0].clothId, R);
    EXPECT_EQ(Records()[1].clothId, P);
}

TEST_F(ThemeProxyTest, ClearingAThemeLeavesItsRecordWithoutAChoice)
{
    OwnedClothes();
    Start();
    EXPECT_TRUE(themes->hasSelectingInTheme(7));
    themes->ClearThemeTag(7);
    EXPECT_FALSE(themes->hasSelectingInTheme(7));
    // -1 marks a theme that is known but has no choice. GetSelected still returns the record,
    // while hasSelectingInTheme answers false.
    EXPECT_EQ(themes->GetSelected(7)->clothId, -1);
    EXPECT_EQ(Stored("ThemeProxy")["SelectedClothes1"][0]["clothId"], -1);

    Engine::LogCapture log;
    // Comparing the whole file text shows that clearing an unknown theme neither adds a record nor
    // alters anything else saved.
    const std::string before = SettingsFileText();
    themes->ClearThemeTag(42);
    EXPECT_FALSE(themes->GetSelected(42).has_value());
    EXPECT_EQ(SettingsFileText(), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "theme 42"));

    Restart();  // a cleared theme is known: the owned piece is not chosen for it again
    EXPECT_FALSE(themes->hasSelectingInTheme(7));
}

TEST_F(ThemeProxyTest, ADamagedModelIsKeptAsideAndRebuiltFromTheOwnedClothes)
{
    OwnedClothes();
    Install();
    // A text where themeId needs a number fails the whole model, not just the one record. The raw
    // text moves to the key with .damaged added, and the outfits are chosen as on a first start.
    Settings().SetObject("ThemeProxy",
                         nlohmann::json::parse(R"({"SelectedClothes1":[{"themeId":"seven"}]})"));
    RegisterProxies();
    EXPECT_EQ(Records(), (std::vector<ThemeSelectedClothes>{{7, P}, {9, Q}}));
    EXPECT_EQ(Settings().GetString("ThemeProxy.damaged"), R"({"SelectedClothes1":[{"themeId":"seven"}]})");
}

// Lucky spin -------------------------------------------------------------------------

TEST_F(ThemeProxyTest, LuckySpinSlotsAreFourThemesAtBothRatesNamedForThisPass)
{
    FiveThemes();
    Start();
    // With five themes, (10 - 1) mod 5 = 4 is the last place in the rotation and (10 - 1) / 5 = 1
    // is the pass.
    user->SetLevel(10);  // the current theme is the fifth of the rotation: 3; pass k = 1
    // The pass picks the name, wrapping at the theme's own count: pass 1 gives theme 1 its second
    // name, 12, while theme 3 has a single name and stays at 31.
    const std::map<int, int> expectedName = {{1, 12}, {2, 22}, {3, 31}, {4, 42}, {5, 52}};
    std::set<int> seen;
    // The draw is random, so the fixed rules are checked for each of 40 seeds, and the themes seen
    // are gathered to show that the draw varies.
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
    {
        Random().Seed(seed);
        const std::vector<ThemeData> slots = themes->GetLuckyData();
        ASSERT_EQ(slots.size(), 8u) << seed;
        std::set<int> chosen;
        // Slots come in pairs: an even index holds a theme at rate 1 and the next index the same
        // theme at rate 2.
        for (std::size_t i = 0; i < slots.size(); i += 2)
        {
            const ThemeData& normal = slots[i];
            const ThemeData& twice = slots[i + 1];
            ASSERT_NE(normal.theme, nullptr);
            EXPECT_EQ(twice.theme, normal.theme);
            EXPECT_EQ(normal.rate, 1);
            EXPECT_EQ(twice.rate, 2);
            EXPECT_EQ(normal.uniId, normal.theme->Id());
            // The offset of 5 lifts the doubled slots above the theme ids 1 to 5, so no two slots
            // share a uniId.
            EXPECT_EQ(twice.uniId, normal.theme->Id() + 5);
            ASSERT_NE(normal.themeNames, nullptr);
            EXPECT_EQ(normal.themeNames->Id(), expectedName.at(normal.theme->Id()));
            EXPECT_EQ(twice.themeNames, normal.themeNames);
            chosen.insert(normal.theme->Id());
        }
        EXPECT_EQ(chosen.size(), 4u) << seed;
        // Whatever the seed, the current theme, 3, is among the four.
        EXPECT_TRUE(chosen.contains(3)) << seed;
        seen.insert(chosen.begin(), chosen.end());
    }
    EXPECT_EQ(seen.size(), 5u);  // the three others are drawn, not fixed
}

TEST_F(ThemeProxyTest, SlotNamesAreDictionaryTextsAndSlotsAreFoundByUniId)
{
    FiveThemes();
    Dictionary({{"31", "Starlight"}});
    Start();
    user->SetLevel(10);
    const std::vector<ThemeData> slots = themes->GetLuckyData();
    // uniId 8 is the doubled slot of theme 3; a search for 3 would find its rate 1 slot.
    const ThemeData* doubled = ThemeProxy::FindCurThemeById(slots, 3 + 5);
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->theme->Id(), 3);
    EXPECT_EQ(doubled->rate, 2);
    EXPECT_EQ(doubled->ThemeName(), "Starlight");
    EXPECT_EQ(ThemeProxy::FindCurThemeById(slots, 99), nullptr);
    for (const ThemeData& slot : slots)
    {
        if (slot.theme->Id() != 3)
        {
            EXPECT_EQ(slot.ThemeName(), std::to_string(slot.themeNames->Id()));  // no text: the key
        }
    }
}

TEST_F(ThemeProxyTest, LuckySpinWithTooFewThemesOrNamesStillAnswers)
{
    // Three themes give 3 * 2 = 6 slots rather than 8. The lowest sort key puts the nameless theme
    // 3 first in the rotation.
    content.Theme = {ThemeRow(1, 1), ThemeRow(2, 2), ThemeRow(3, 0)};
    content.ThemeNames = {ThemeNameRow(11, 1), ThemeNameRow(21, 2)};  // theme 3 has no names
    Start();
    Engine::LogCapture log;
    const std::vector<ThemeData> slots = themes->GetLuckyData();
    ASSERT_EQ(slots.size(), 6u);
    std::set<int> chosen;
    for (const ThemeData& slot : slots)
    {
        chosen.insert(slot.theme->Id());
        if (slot.theme->Id() == 3)
        {
            // A theme without names keeps its slots: the name row is null, and ThemeName answers
            // an empty text instead of following the null.
            EXPECT_EQ(slot.themeNames, nullptr);
            EXPECT_EQ(slot.ThemeName(), "");
        }
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "needs 4 themes"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "theme 3 has no names"));
}

TEST_F(ThemeProxyTest, LuckySpinWithoutThemesIsEmpty)
{
    content.Theme.clear();
    Start();
    // Capture begins after Start, so the error found below comes from GetLuckyData itself.
    Engine::LogCapture log;
    EXPECT_TRUE(themes->GetLuckyData().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no themes"));
}

}  // namespace

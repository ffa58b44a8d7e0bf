// The content rules of single tables: ranges, lists that must line up, and the rows another table
// or the game's code looks up by id. Part of the checker declared in ContentCheckInternal.h.
#include <algorithm>
#include <cctype>

#include "data/CharacterTemplates.h"
#include "data/ContentCheckInternal.h"
#include "shell/Constant.h"
#include "shell/GameConstants.h"

namespace Mirova::ContentCheck::detail
{
namespace
{
// Accepts unsigned digit strings: "1205" passes, while "-5", "+5", " 5" and "" fail. CheckPiece
// uses it before parsing a material id, so a sign or a blank in the table is reported even if the
// parser would let it through.
bool IsDecimal(const std::string& text)
{
    // all_of is true for an empty range, so the emptiness test is what rejects "". The lambda
    // takes an unsigned char because isdigit has undefined behaviour for negative values, which a
    // plain char can hold for bytes above 127.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The colour is written bare: "ff8800" and "FF8800" pass, while "#ff8800" fails because it has
// seven characters. The length test also rules out the empty string.
bool IsHexColour(const std::string& text)
{
    return text.size() == 6 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}


// The slot of the body-part row that dresses an item of `kind` (skin, body, eyebrows, hair, eyes).
int SlotOfKind(int kind)
{
    // The kinds without a case, not just eyes, come out as kEyeSlot. CheckItem therefore calls
    // this only for kinds in the range Skin to Eye; an outfit passed in would be compared with the
    // eye slot. A new item kind with a slot of its own needs a case here.
    switch (static_cast<ItemType>(kind))
    {
        case ItemType::Skin:
            return Slot(ClothesType::Skin);
        case ItemType::Body:
            return Slot(ClothesType::Body);
        case ItemType::Eyebrow:
            return Slot(ClothesType::Eyebrow);
        case ItemType::Hair:
            return Slot(ClothesType::Hair);
        default:
            return kEyeSlot;
    }
}
}  // namespace

// Runs the rules that compare themes with one another, then hands each theme to the scoring,
// station and start checks. A failed rule adds a line and the run goes on, so one bad theme can
// yield several problems and doesn't hide those of the next.
void Checker::CheckTheme()
{
    const int themeCount = static_cast<int>(s.Theme.size());
    if (themeCount < 4)
        Problem("Theme: {} themes, but the lucky spin shows four", themeCount);
    // The most stations any AIDecision row can have the rival get right. A row counts by its
    // highest outcome with a chance above 0: chances 50, 20, 0 give 2, and one row with
    // Correct3Chance 5 raises the whole result to 3. It starts at 1, so an empty table still
    // demands one station per theme.
    int rivalMaxCorrect = 1;
    for (const auto& r : s.AIDecision)
        rivalMaxCorrect = std::max(rivalMaxCorrect, r.Correct3Chance > 0 ? 3 : r.Correct2Chance > 0 ? 2 : 1);
    // Maps an ExpDefault value to the first theme that uses it. emplace leaves an existing entry
    // alone, so a third theme with the same value is also reported against the first one.
    std::map<int, int> themeOfPlace;
    for (const auto& t : s.Theme)
    {
        // Scene effects are indexed by id - 1, and the lucky spin numbers a theme's double
        // segment id + n, which must not meet another theme's id.
        if (t.Id() < 1 || t.Id() > themeCount)
            Problem("Theme {}: theme ids must run 1..{} without gaps", t.Id(), themeCount);
        // A theme outside the rotation is still playable if a contest names it, so ExpDefault 0 or
        // below is a problem only when no OlympicConfig row does.
        bool contest = std::any_of(s.OlympicConfig.begin(), s.OlympicConfig.end(),
                                   [&](const auto& c) { return c.Theme == t.Id(); });
        if (t.ExpDefault <= 0 && !contest)
            Problem("Theme {}: out of the rotation (ExpDefault {}) and in no contest, so never played",
                    t.Id(), t.ExpDefault);
        // Themes with ExpDefault 0 or below have no place in the rotation and are left out of the
        // comparison; several of them may share a value.
        if (t.ExpDefault > 0)
            if (auto [it, added] = themeOfPlace.emplace(t.ExpDefault, t.Id()); !added)
                Problem(
                    "Theme {}: ExpDefault {} is also theme {}'s; their order in the rotation is undefined",
                    t.Id(), t.ExpDefault, it->second);
        CheckThemeScoring(t);
        CheckThemeStations(t, rivalMaxCorrect);
        CheckThemeStart(t);
    }
}

// CorrectThemeSequence and CorrectThemeScore are parallel lists: entry i of one belongs to entry i
// of the other. That is why their lengths must match and why the first place, the theme itself,
// must carry the top score.
void Checker::CheckThemeScoring(const DRTheme& t)
{
    // The emptiness test comes first so that entry 0 is not read from an empty list.
    if (t.CorrectThemeSequence.empty() || t.CorrectThemeSequence[0] != t.Id())
        Problem("Theme {}: CorrectThemeSequence must start with the theme, or its pieces are no perfect pick",
                t.Id());
    for (int other : t.CorrectThemeSequence)
        if (!FindTheme(other))
            Problem("Theme {}: CorrectThemeSequence names theme {}, which does not exist", t.Id(), other);
    for (int other : t.DontExistTheme)
        if (!FindTheme(other))
            Problem("Theme {}: DontExistTheme names theme {}, which does not exist", t.Id(), other);
    if (t.CorrectThemeScore.size() != t.CorrectThemeSequence.size())
        Problem("Theme {}: CorrectThemeScore has {} entries for {} scoring themes in CorrectThemeSequence",
                t.Id(), t.CorrectThemeScore.size(), t.CorrectThemeSequence.size());
    for (int score : t.CorrectThemeScore)
        if (score <= 0)
            Problem("Theme {}: CorrectThemeScore {} is not positive", t.Id(), score);
    const auto& scores = t.CorrectThemeScore;
    // Compares the maximum with the first entry by value, so ties pass: 100, 100, 50 is accepted
    // and 80, 100 is reported. An empty list must be skipped because max_element would return
    // end(), which can't be dereferenced; it shows up in the length check above unless the
    // sequence is empty too.
    if (!scores.empty() && *std::max_element(scores.begin(), scores.end()) != scores[0])
        Problem("Theme {}: CorrectThemeScore must start with the highest score, the perfect pick's", t.Id());
}

// Checks each entry of PartSeqs by itself, then the number of stations that Stations() makes of
// the list. rivalMaxCorrect comes from CheckTheme and is the same for every theme, since an
// AIDecision row isn't tied to one.
void Checker::CheckThemeStations(const DRTheme& t, int rivalMaxCorrect)
{
    std::set<int> seen;
    for (int type : t.PartSeqs)
    {
        if (type < Slot(ClothesType::Hair) || type > Slot(ClothesType::Decorations))
            Problem("Theme {}: station type {} in PartSeqs is no runway slot 0..6", t.Id(), type);
        // insert returns false in `second` when the type is already in the set, so the first
        // occurrence passes and each repeat is reported.
        if (!seen.insert(type).second)
            Problem(
                "Theme {}: station type {} is twice in PartSeqs; a level keeps one correct piece per type",
                t.Id(), type);
        // Eyebrow stations offer every eyebrow row, so they need no piece of the theme.
        bool found = std::any_of(s.BodyParts.begin(), s.BodyParts.end(),
                                 [&](const auto& p) { return p.Theme == t.Id() && p.BodyPartType == type; });
        if (type != Slot(ClothesType::Eyebrow) && !found)
            Problem("Theme {}: station type {} has no piece of the theme in BodyParts", t.Id(), type);
    }
    // Counts the stations a level really lays out rather than the PartSeqs entries. With PartSeqs
    // of three types, one of them without a piece and not eyebrows, two stations remain; if the
    // rival can be right at three, the theme is reported here as well as above.
    if (int stations = static_cast<int>(Stations(t).size()); stations < rivalMaxCorrect)
        Problem("Theme {}: {} stations, but AIDecision can have the rival right at {}", t.Id(), stations,
                rivalMaxCorrect);
}

// Checks what a level needs when it starts: the clothes worn, the road and shop icon assets, the
// music and the ambience. The ambience check must stay last, because a theme without ambience
// returns before it.
void Checker::CheckThemeStart(const DRTheme& t)
{
    // `end` is the first -1, or the end of the vector if there is none. The loop below runs up to
    // it, so a list without -1 is still checked in full, while entries after the -1 are reported
    // once as a group and not looked up.
    auto end = std::find(t.InitialClothes.begin(), t.InitialClothes.end(), -1);
    // This case must be tested before `end + 1`, since stepping past the vector's end iterator is
    // undefined.
    if (end == t.InitialClothes.end())
        Problem("Theme {}: InitialClothes does not end with -1", t.Id());
    else if (end + 1 != t.InitialClothes.end())
        Problem("Theme {}: InitialClothes has entries after its -1, which are never worn", t.Id());
    for (auto it = t.InitialClothes.begin(); it != end; ++it)
    {
        const DRBodyParts* piece = FindPart(*it);
        if (!piece)
            Problem("Theme {}: InitialClothes names body part {}, which table BodyParts lacks", t.Id(), *it);
        else if (piece->Theme != -1)
            Problem("Theme {}: InitialClothes piece {} is of theme {}, not a base piece (theme -1)", t.Id(),
                    *it, piece->Theme);
    }

    Asset(t.RoadAssetsId, fmt::format("Theme {} RoadAssetsId", t.Id()));
    Asset(t.ShopIconAssetId, fmt::format("Theme {} ShopIconAssetId", t.Id()));
    auto music = m_Sounds.find(t.MusicId);
    if (music == m_Sounds.end())
        Problem("Theme {}: MusicId {} is not in table Sound", t.Id(), t.MusicId);
    else if (!music->second->Loop || music->second->SoundGroup != "Music")
        Problem("Theme {}: music {} must loop in group Music, or the level falls silent", t.Id(), t.MusicId);
    // EnvSoundId -1 means the theme has no ambience. MusicId has no such value: a theme without a
    // valid music row is a problem.
    if (t.EnvSoundId == -1)
        return;
    auto ambience = m_Sounds.find(t.EnvSoundId);
    if (ambience == m_Sounds.end())
        Problem("Theme {}: EnvSoundId {} is not in table Sound", t.Id(), t.EnvSoundId);
    else if (!ambience->second->Loop)
        Problem("Theme {}: ambience {} does not loop, so it stops mid-level", t.Id(), t.EnvSoundId);
}

// Checks the link both ways: each theme needs at least one ThemeNames row, and each row must name
// an existing theme and use a key of that theme's block. Several rows for one theme are allowed.
void Checker::CheckThemeNames()
{
    for (const auto& t : s.Theme)
        if (std::none_of(s.ThemeNames.begin(), s.ThemeNames.end(),
                         [&](const auto& r) { return r.ThemeId == t.Id(); }))
            Problem("Theme {}: no ThemeNames row, so its levels have no title", t.Id());
    for (const auto& r : s.ThemeNames)
    {
        if (!FindTheme(r.ThemeId))
        {
            // Without a theme there is no meaningful key block, so the row gets this one problem
            // and the key check is skipped.
            Problem("ThemeNames {}: theme {} does not exist", r.Id(), r.ThemeId);
            continue;
        }
        // Theme t names itself with keys 1000 + 10t + 1..9; other blocks belong to other texts.
        int first = 1000 + 10 * r.ThemeId + 1;
        // For theme 3, first is 1000 + 30 + 1 = 1031 and the last key is 1039, so '1035' passes
        // and '1040' does not. The parse stands first in the condition: text that is no number is
        // reported without its value being compared.
        int key = 0;
        if (!DataCodec::ParseInt(r.LocalizationKey, key) || key < first || key > first + 8)
            Problem("ThemeNames {}: key '{}' is outside theme {}'s block {}..{}", r.Id(), r.LocalizationKey,
                    r.ThemeId, first, first + 8);
    }
}

// Checks the rules that need the whole table (enough eyebrow rows, the four default pieces, unique
// object names) and calls CheckPiece for the rules of a single row. The default pieces are
// gathered first because CheckPiece has to be told which rows they are.
void Checker::CheckBodyParts()
{
    auto eyebrows = std::count_if(s.BodyParts.begin(), s.BodyParts.end(),
                                  [](const auto& r) { return r.BodyPartType == Slot(ClothesType::Eyebrow); });
    if (eyebrows < 3)
        Problem("BodyParts: an eyebrow station offers three eyebrow rows (slot 1), found {}", eyebrows);
    const std::pair<int, int> basePieces[] = {
        {Constant::ConstValue::defaultClothes1, Slot(ClothesType::Clothes)},
        {Constant::ConstValue::defaultClothes2, Slot(ClothesType::Clothes)},
        {Constant::ConstValue::defaultPant1, Slot(ClothesType::Pants)},
        {Constant::ConstValue::defaultPant2, Slot(ClothesType::Pants)}};
    std::set<int> baseIds;
    for (auto [id, slot] : basePieces)
    {
        // The id is noted even if its row is missing or wrong. CheckPiece then exempts the row
        // from the id block rule, so a default piece that was given a theme is reported for the
        // theme and not for its id as well.
        baseIds.insert(id);
        const DRBodyParts* piece = FindPart(id);
        if (!piece)
            Problem("BodyParts: the default piece {} is missing", id);
        else if (piece->BodyPartType != slot || piece->Theme != -1)
            Problem("BodyParts {}: the default piece must be slot {} of no theme (-1)", id, slot);
    }

    std::map<std::string, int> pieceOfObject;
    for (const auto& p : s.BodyParts)
    {
        // Every row is checked, also those whose slot has no word; only the comparison of object
        // names below is limited to the wearable slots. Eyebrow and eye rows, for instance, may
        // share a material.
        CheckPiece(p, baseIds.count(p.Id()) > 0);
        // Object names of wearable slots name the model's child objects.
        if (!CharacterTemplates::SlotWord(p.BodyPartType).empty())
            if (auto [it, added] = pieceOfObject.emplace(p.ObjectName, p.Id()); !added)
                Problem("BodyParts {}: ObjectName '{}' is also piece {}'s; both would show one object",
                        p.Id(), p.ObjectName, it->second);
    }
}

// The rules build on one another: first the slot, theme and item by themselves, then how they fit
// together, then the form of ObjectName, which depends on the slot. Later rules test again that a
// theme or item was found, so a broken reference is reported once and not followed.
void Checker::CheckPiece(const DRBodyParts& p, bool basePiece)
{
    if (p.BodyPartType < kEyeSlot || p.BodyPartType > Slot(ClothesType::Body))
        Problem("BodyParts {}: BodyPartType {} is outside -1..8", p.Id(), p.BodyPartType);
    if (p.Theme != -1 && !FindTheme(p.Theme))
        Problem("BodyParts {}: Theme {} is not in table Theme", p.Id(), p.Theme);
    // The base pieces belong to no item: BelongItem 0.
    const DRItem* item = p.BelongItem != 0 ? FindItem(p.BelongItem) : nullptr;
    // `item` is null both for a base piece and for an unknown id, and only the second is a
    // problem. The outfit rules further down skip both cases by testing `item`.
    if (p.BelongItem != 0 && !item)
        Problem("BodyParts {}: BelongItem {} is not in table Item", p.Id(), p.BelongItem);
    if (p.WalkType < -1 || p.WalkType > 3)
        Problem("BodyParts {}: WalkType {} is outside -1..3", p.Id(), p.WalkType);
    // This rule and the next two report flags set on a slot where they have no effect, so a value
    // in the wrong row shows up here instead of being silently ignored.
    if (p.SelectBody2 && p.BodyPartType != Slot(ClothesType::Shoes))
        Problem("BodyParts {}: SelectBody2 is read only on shoes (slot 4)", p.Id());
    if (p.NoPants && p.BodyPartType != Slot(ClothesType::Clothes))
        Problem("BodyParts {}: NoPants is read only on tops (slot 2)", p.Id());
    if (p.HideWhenFinish && p.BodyPartType != Slot(ClothesType::Decorations))
        Problem("BodyParts {}: HideWhenFinish is read only on decorations (slot 6)", p.Id());

    // A theme owns the ids from 100 times its id plus 1 to plus 99: theme 3 has 301..399, so 300
    // and 400 are both reported. Pieces with theme -1 have no block.
    if (p.Theme > 0 && !basePiece && (p.Id() <= p.Theme * 100 || p.Id() > p.Theme * 100 + 99))
        Problem("BodyParts {}: a piece of theme {} outside its id block {}..{}", p.Id(), p.Theme,
                p.Theme * 100 + 1, p.Theme * 100 + 99);
    // Only pieces of a theme are tied to an outfit. The item's type is tested first, since
    // BelongTheme means a theme only for outfits; a missing Shop row is left to CheckItem, which
    // reports it once for the item instead of once per piece.
    if (p.Theme > 0 && item)
    {
        const DRShop* shop = FindShop(p.BelongItem);
        if (item->Type != Kind(ItemType::Clothes))
            Problem("BodyParts {}: BelongItem {} is not an outfit (Item Type 2), so no theme selects it",
                    p.Id(), p.BelongItem);
        else if (shop && shop->BelongTheme != p.Theme)
            Problem("BodyParts {}: a piece of theme {} in outfit {}, which the shop sells with theme {}",
                    p.Id(), p.Theme, p.BelongItem, shop->BelongTheme);
    }
    // A dress rules out trousers, so its theme must not lay out a trousers station. Stations() is
    // asked instead of PartSeqs, as a listed type without a piece of the theme gives no station
    // and so no conflict.
    if (p.NoPants && p.Theme > 0)
        if (const DRTheme* theme = FindTheme(p.Theme);
            theme && Contains(Stations(*theme), Slot(ClothesType::Pants)))
            Problem("BodyParts {}: a dress (NoPants) of theme {}, whose level hides the trousers it asks for",
                    p.Id(), p.Theme);

    // The slot decides what ObjectName holds: a child object's name when the slot has a word, an
    // asset id for eyebrows and eyes, a colour for skin. A slot that matches none of these gets no
    // check of the name.
    std::string_view word = CharacterTemplates::SlotWord(p.BodyPartType);
    if (!word.empty())
    {
        // rfind with position 0 looks for a match at the start only, which makes it a prefix test
        // that doesn't scan the rest of the name.
        if (p.ObjectName.rfind(std::string(word) + "_", 0) != 0)
            Problem("BodyParts {}: ObjectName '{}' of slot {} must start with '{}_'", p.Id(), p.ObjectName,
                    p.BodyPartType, word);
    }
    else if (p.BodyPartType == Slot(ClothesType::Eyebrow) || p.BodyPartType == kEyeSlot)
    {
        // Digits alone are not enough, because ParseInt can still refuse the text. `material` is
        // used only once both tests have passed, so the asset table is not searched for a leftover
        // 0.
        int material = 0;
        if (!IsDecimal(p.ObjectName) || !DataCodec::ParseInt(p.ObjectName, material))
            Problem("BodyParts {}: ObjectName '{}' must be the material's asset id", p.Id(), p.ObjectName);
        else
            Asset(material, fmt::format("BodyParts {} material", p.Id()));
    }
    else if (p.BodyPartType == Slot(ClothesType::Skin) && !IsHexColour(p.ObjectName))
    {
        Problem("BodyParts {}: ObjectName '{}' must be a six-digit hex colour", p.Id(), p.ObjectName);
    }

    // The list may end with -1 but doesn't have to; entries after a -1 are not looked at. The
    // exclusion need not be mutual in the data: that the other piece names this one back is not
    // checked.
    for (int other : p.MutuallyExclusive)
    {
        if (other == -1)
            break;
        if (other == p.Id())
            Problem("BodyParts {}: MutuallyExclusive names the piece itself", p.Id());
        else if (!FindPart(other))
            Problem("BodyParts {}: MutuallyExclusive names {}, which table BodyParts lacks", p.Id(), other);
    }
}

// Checks the fixed currency items first, then each row against the tables that use it: assets,
// Shop and BodyParts. CheckShop covers the opposite direction, a Shop row without an item, so both
// are needed to keep the two tables in step.
void Checker::CheckItem()
{
    for (int id : {ItemPropId::Coin, ItemPropId::Diamond, ItemPropId::Cash})
        if (const DRItem* item = FindItem(id); !item || item->Type != Kind(ItemType::Currency))
            Problem("Item {}: the currency item must exist with Type 1", id);
    for (const auto& item : s.Item)
    {
        if (item.Type < 0 || item.Type > Kind(ItemType::Eye))
            Problem("Item {}: Type {} is no item kind 0..7", item.Id(), item.Type);
        // Default counts are granted before the player's balance exists to be credited.
        if (item.Type == Kind(ItemType::Currency) && item.DefaultCount != 0)
            Problem("Item {}: a currency cannot have a DefaultCount ({})", item.Id(), item.DefaultCount);
        // Skin and body tiles show the item's own picture; the others show sprites.
        if (item.Type == Kind(ItemType::Skin) || item.Type == Kind(ItemType::Body) || item.AssetId != 0)
            Asset(item.AssetId, fmt::format("Item {} AssetId", item.Id()));
        // The range tests here and below rely on the order of ItemType: Clothes to Eye must stay
        // the kinds sold in the shop, and Skin to Eye those dressed by a single body part.
        if ((item.Type >= Kind(ItemType::Clothes) && item.Type <= Kind(ItemType::Eye)) &&
            !FindShop(item.Id()))
            Problem("Item {}: no Shop row; items of Type 2..7 are sold and selected through the shop",
                    item.Id());
        // Outfits are left out because their pieces lie in several slots, so no single slot could
        // be expected of them.
        if (item.Type >= Kind(ItemType::Skin) && item.Type <= Kind(ItemType::Eye))
        {
            // The character dresses such an item in the first body part that belongs to it.
            auto piece = std::find_if(s.BodyParts.begin(), s.BodyParts.end(),
                                      [&](const auto& p) { return p.BelongItem == item.Id(); });
            // Only the first matching row counts, so the order of BodyParts matters. If a hair
            // item has an eyebrow row ahead of its hair row, the item is reported although a
            // fitting row exists.
            int slot = SlotOfKind(item.Type);
            if (piece == s.BodyParts.end())
                Problem("Item {}: no BodyParts row belongs to it, so wearing it finds nothing", item.Id());
            else if (piece->BodyPartType != slot)
                Problem("Item {}: its first BodyParts row {} is slot {}, not {}", item.Id(), piece->Id(),
                        piece->BodyPartType, slot);
        }
    }
}

// From here on the rules go by the type in table Item, not by the row's own Type. A row with a
// wrong Type is therefore reported for that and still judged as the kind of item it really is.
void Checker::CheckShop()
{
    for (const auto& r : s.Shop)
    {
        const DRItem* item = FindItem(r.Id());
        if (!item)
        {
            Problem("Shop {}: no item of that id in table Item", r.Id());
            // The remaining rules read the item's type, so a row without an item can't be checked
            // further.
            continue;
        }
        if (r.Type != item->Type)
            Problem("Shop {}: Type {} differs from the item's Type {}, so it is listed under the wrong tab",
                    r.Id(), r.Type, item->Type);
        if (r.CostType != 0 && r.CostType != 1 && r.CostType != 2 && r.CostType != 100)
            Problem("Shop {}: CostType {} is none of 0, 1, 2, 100, so the item can never be unlocked", r.Id(),
                    r.CostType);
        if (item->Type == Kind(ItemType::Clothes) && !FindTheme(r.BelongTheme))
            Problem("Shop {}: an outfit with BelongTheme {}, which is not a theme", r.Id(), r.BelongTheme);
        if (item->Type != Kind(ItemType::Clothes) && r.BelongTheme != -1)
            Problem("Shop {}: BelongTheme {} would merge this non-outfit into a theme's entry", r.Id(),
                    r.BelongTheme);
        // The shop lets skins and eyebrows be worn without unlocking them.
        if ((item->Type == Kind(ItemType::Skin) || item->Type == Kind(ItemType::Eyebrow)) && r.CostType != 0)
            Problem("Shop {}: skins and eyebrows are always free to wear, so CostType {} is never charged",
                    r.Id(), r.CostType);
        // Hair needs this asset, so a 0 there is looked up and reported like any other missing id.
        // For other kinds 0 means that there is none, and just a nonzero id is checked.
        if (item->Type == Kind(ItemType::Hair) || r.D3ClothesAssetId != 0)
            Asset(r.D3ClothesAssetId, fmt::format("Shop {} D3ClothesAssetId", r.Id()));
    }
}

// The row's Theme field is used as an item id: it is looked up in table Item and compared with
// BelongItem, not with theme ids. The three tests form a chain, so a missing item or one that is
// no outfit isn't also reported for lacking a top.
void Checker::CheckUnlockSequence()
{
    for (const auto& r : s.UnlockSequence)
    {
        const DRItem* item = FindItem(r.Theme);
        if (!item)
            Problem("UnlockSequence {}: item {} is not in table Item", r.Id(), r.Theme);
        else if (item->Type != Kind(ItemType::Clothes))
            Problem("UnlockSequence {}: item {} is not an outfit (Type 2)", r.Id(), r.Theme);
        else if (std::none_of(s.BodyParts.begin(), s.BodyParts.end(),
                              [&](const auto& p) {
                                  return p.BelongItem == r.Theme &&
                                         p.BodyPartType == Slot(ClothesType::Clothes);
                              }))
            Problem("UnlockSequence {}: outfit {} has no top (slot 2) to picture in the unlock progress",
                    r.Id(), r.Theme);
        // Won levels move the progress up to 3 steps only.
        if (r.TotalUnlockTimes < 1 || r.TotalUnlockTimes > 3)
            Problem("UnlockSequence {}: TotalUnlockTimes {} is outside 1..3, so the outfit never completes",
                    r.Id(), r.TotalUnlockTimes);
    }
}

// Checks that the granted item exists and can be selected, and that no two rows claim the same
// level.
void Checker::CheckUnlockSilently()
{
    std::map<int, int> rowOfLevel;
    for (const auto& r : s.UnlockSilently)
    {
        if (!FindItem(r.Item))
            Problem("UnlockSilently {}: item {} is not in table Item", r.Id(), r.Item);
        else if (!FindShop(r.Item))
            Problem("UnlockSilently {}: item {} has no Shop row, which the grant needs to select it", r.Id(),
                    r.Item);
        if (r.UnlockLevel < 0)
            Problem("UnlockSilently {}: UnlockLevel {} is negative", r.Id(), r.UnlockLevel);
        // Rows with UnlockLevel 0 are not compared, so any number of them may exist. Above 0 the
        // first row of a level is kept in the map and each later one is reported against it.
        if (r.UnlockLevel > 0)
            if (auto [it, added] = rowOfLevel.emplace(r.UnlockLevel, r.Id()); !added)
                Problem(
                    "UnlockSilently {}: level {} already grants row {}, and reaching a level grants only its "
                    "first row",
                    r.Id(), r.UnlockLevel, it->second);
    }
}

// Checks the number of props, then each row, then the one prop that every player starts with. That
// last part stands outside the loop because a missing row can't be noticed while going through
// those that exist.
void Checker::CheckGameProp()
{
    if (s.GameProp.size() < 4)
        Problem("GameProp: the attack list offers four props, found {}", s.GameProp.size());
    for (const auto& r : s.GameProp)
    {
        if (!FindItem(r.Id()))
            Problem("GameProp {}: no item of that id, so the prop can never be owned", r.Id());
        // attack_max is the bound after the last attack, so it is excluded here.
        if (r.Type < 1 || r.Type >= static_cast<int>(AttackType::attack_max))
            Problem("GameProp {}: Type {} is no attack 1..11", r.Id(), r.Type);
        // Both ends are excluded: with KickInterval 1.5 a HitDelay of 0.4 passes, while 0 and 1.5
        // are reported.
        if (!(r.HitDelay > 0 && r.HitDelay < r.KickInterval))
            Problem(
                "GameProp {}: HitDelay {} must lie between 0 and KickInterval {}, or the hit lands outside "
                "the attack",
                r.Id(), r.HitDelay, r.KickInterval);
        // Turn, attack, knock-back, dance and turn back must end before a lost level's 7 s timer.
        float show = 0.2f + r.KickInterval + 0.5f + r.DanceInterval + 0.2f;
        // The fixed parts add up to 0.9 s, which leaves about 6.1 s for KickInterval and
        // DanceInterval together. A kick of 1.5 s and a dance of 3 s give 5.4 s and pass; 2.5 s
        // and 4 s give 7.4 s and are reported.
        if (show > 7.0f)
            Problem("GameProp {}: the attack show takes {:.2f} s, longer than the 7 s a lost level waits",
                    r.Id(), show);
        if (r.HitPart < 0 || r.HitPart > 4)
            Problem("GameProp {}: HitPart {} is no hit point 0..4", r.Id(), r.HitPart);
        // Keys 1101..1163 hold theme names; the props have 1171..1181.
        if (r.LocalizationKey != std::to_string(1170 + r.Type))
            Problem("GameProp {}: LocalizationKey '{}' is not {} (1170 + Type)", r.Id(), r.LocalizationKey,
                    1170 + r.Type);
    }
    if (std::none_of(s.GameProp.begin(), s.GameProp.end(),
                     [](const auto& r) { return r.Id() == kFirstProp; }))
        Problem("GameProp: prop {}, every player's first finishing move, is missing", kFirstProp);
    // A lost level plays a move the player owns; a new player owns only the first one.
    if (!OwnedAtStart(kFirstProp))
        Problem("Item {}: the first finishing move must be owned from the start", kFirstProp);
}

// Checks the ids and prices of the rows, then that the configured starting level leaves something
// to buy.
void Checker::CheckAttributes()
{
    // Only the range is tested, which is enough when ids are distinct: a gap then pushes some id
    // past the row count. Ids 1, 2, 4 in three rows give a problem for 4.
    const int rows = static_cast<int>(s.Attributes.size());
    for (const auto& r : s.Attributes)
    {
        // The price of level L is read from row L, so a gap is a level with no price.
        if (r.Id() < 1 || r.Id() > rows)
            Problem("Attributes {}: ids must run 1..{} without gaps", r.Id(), rows);
        for (auto [name, price] : {std::pair{"Charm", r.Charm}, {"Score", r.Score}, {"Mood", r.Mood}})
            if (price <= 0 && price != -1)
                Problem("Attributes {}: {} price {} is neither positive nor -1 (not for sale)", r.Id(), name,
                        price);
    }
    // A player at level N buys level N + 1 next, so the start must lie below the last row: with 10
    // rows, 9 still leaves row 10 and 10 leaves nothing. If the setting is absent, the check is
    // skipped without a problem here.
    auto start = s.Config.find(std::string(Constant::Config::DefaultAttributeLevel));
    if (start != s.Config.end() && (start->second.intValue < 0 || start->second.intValue >= rows))
        Problem("GlobalConfig: '{}' {} leaves no level to buy in the {} Attributes rows", start->first,
                start->second.intValue, rows);
}

void Checker::CheckAIDecision()
{
    // Starting at 0 makes the first row need a MinLevel of at least 1.
    int previous = 0;
    for (const auto& r : s.AIDecision)
    {
        // The sum may stay below 100: 40, 20, 10 is valid. The signs are tested separately because
        // a negative chance could otherwise hide an excess, as in 90, 30, -20.
        if (r.Correct1Chance < 0 || r.Correct2Chance < 0 || r.Correct3Chance < 0 ||
            r.Correct1Chance + r.Correct2Chance + r.Correct3Chance > 100)
            Problem("AIDecision {}: chances {}, {}, {} must be at least 0 and add up to at most 100", r.Id(),
                    r.Correct1Chance, r.Correct2Chance, r.Correct3Chance);
        // The last row at or below the level applies, so a row not above its predecessor never does.
        if (r.MinLevel <= previous)
            Problem("AIDecision {}: MinLevel {} does not rise above the row before ({})", r.Id(), r.MinLevel,
                    previous);
        // Keeps the highest level so far, not the last one. With MinLevel 1, 10, 5, 7 both 5 and 7
        // are reported against 10; taking over the 5 would let the 7 pass.
        previous = std::max(previous, r.MinLevel);
    }
    // An empty table is caught here too, since none_of is true for an empty range.
    if (std::none_of(s.AIDecision.begin(), s.AIDecision.end(), [](const auto& r) { return r.MinLevel <= 1; }))
        Problem("AIDecision: no row applies from level 1, so the rival never picks right there");
}

// Sorts the rows into pools by Type while checking them one by one, then checks each pool as a
// whole. The pool rules must come after the loop, because they need the complete pools in table
// order.
void Checker::CheckRewardRnd()
{
    constexpr int kGift = 1001;
    constexpr int kBestReward = 9999;
    // The pointers lead into s.RewardRnd, which isn't changed here, so they stay valid throughout
    // the method.
    std::map<int, std::vector<const DRRewardRnd*>> pools;
    for (const auto& r : s.RewardRnd)
    {
        pools[r.Type].push_back(&r);
        if (r.Type < 1 || r.Type > 5)
            Problem("RewardRnd {}: Type {} is no reward pool 1..5", r.Id(), r.Type);
        // The two special ids stand for prizes and are not looked up in table Item. The second
        // branch repeats the test for them so that a special id in its proper pool is not reported
        // as a missing item.
        if ((r.ItemId == kGift && r.Type != 3) || (r.ItemId == kBestReward && r.Type != 1))
            Problem("RewardRnd {}: item {} stands for a prize only in pool {}", r.Id(), r.ItemId,
                    r.ItemId == kGift ? 3 : 1);
        else if (r.ItemId != kGift && r.ItemId != kBestReward && !FindItem(r.ItemId))
            Problem("RewardRnd {}: item {} is not in table Item, so the prize is lost", r.Id(), r.ItemId);
        if (r.Num < 1)
            Problem("RewardRnd {}: Num {} wins nothing", r.Id(), r.Num);
        if (r.Chance < 0)
            Problem("RewardRnd {}: Chance {} is negative", r.Id(), r.Chance);
    }
    struct Need
    {
        int pool;
        size_t rows;
        bool exact;
        const char* why;
    };
    for (const Need& need :
         {Need{1, 9, false, "the nine chests open nine"}, Need{2, 9, false, "the nine chests open nine"},
          Need{3, 8, true, "the spin has eight segments and never stops for a prize off the wheel"},
          Need{4, 1, false, "the scratch card draws one"},
          Need{5, 3, false, "the chest opening shows three"}})
    {
        // operator[] creates an empty pool when no row has that type, so a missing pool is counted
        // as 0 rows and reported. Pools with `exact` set fail on extra rows as well: the spin is
        // reported with 9 rows, while the chests accept 10.
        size_t rows = pools[need.pool].size();
        if (rows < need.rows || (need.exact && rows != need.rows))
            Problem("RewardRnd pool {}: {} rows, but {}", need.pool, rows, need.why);
    }
    auto count = [&](int pool, int item)
    {
        return std::count_if(pools[pool].begin(), pools[pool].end(),
                             [&](const auto* r) { return r->ItemId == item; });
    };
    if (count(1, kBestReward) != 1)
        Problem("RewardRnd pool 1: {} rows of item {}; the nine chests need exactly one best reward",
                count(1, kBestReward), kBestReward);
    if (count(3, kGift) != 1)
        Problem("RewardRnd pool 3: {} rows of item {}; every fourth spin targets exactly one gift row",
                count(3, kGift), kGift);
    std::set<int> spinItems;
    // Goes by index because the place of a row in the pool matters, not just its content.
    for (size_t i = 0; i < pools[3].size(); ++i)
    {
        const DRRewardRnd& r = *pools[3][i];
        // The weighted draw falls back to the first row, so the gift must not be first.
        if (r.ItemId == kGift && (i == 0 || r.Chance != 0))
            Problem(
                "RewardRnd {}: the gift row must have Chance 0 and not be the pool's first row, or spins win "
                "it by chance",
                r.Id());
        // Covers the gift id as well, so a second gift row is reported here in addition to the
        // count above.
        if (!spinItems.insert(r.ItemId).second)
            Problem(
                "RewardRnd {}: item {} is on another spin segment too; the wheel stops on the first of them",
                r.Id(), r.ItemId);
    }
}

// Checks that each contest's theme, assets and outfits exist and fit together, and that no theme
// or bonus level is claimed twice. Both maps keep the first contest that claims a value, so later
// claims are reported against it.
void Checker::CheckOlympicConfig()
{
    std::map<int, int> contestOfTheme;
    std::map<int, int> contestOfLevel;
    for (const auto& c : s.OlympicConfig)
    {
        // A theme that doesn't exist is reported and not entered in the map, so two contests with
        // the same unknown theme aren't also reported as sharing it.
        if (!FindTheme(c.Theme))
            Problem("OlympicConfig {}: Theme {} does not exist", c.Id(), c.Theme);
        else if (auto [it, added] = contestOfTheme.emplace(c.Theme, c.Id()); !added)
            Problem("OlympicConfig {}: theme {} is also contest {}'s; only the first contest's lock is seen",
                    c.Id(), c.Theme, it->second);
        Asset(c.ItemBackground, fmt::format("OlympicConfig {} ItemBackground", c.Id()));
        Asset(c.BounceAssetId, fmt::format("OlympicConfig {} BounceAssetId", c.Id()));
        for (int level : c.BounceLevels)
            if (auto [it, added] = contestOfLevel.emplace(level, c.Id()); !added)
                Problem(
                    "OlympicConfig {}: bonus level {} is also contest {}'s, which is always offered first",
                    c.Id(), level, it->second);
        for (int itemId : c.ClothesItems)
        {
            const DRItem* item = FindItem(itemId);
            const DRShop* shop = FindShop(itemId);
            // An outfit of the contest needs an item of the outfit type and a Shop row that sells
            // it with the contest's theme. The null tests must precede the member reads, as either
            // lookup may find nothing.
            if (!item || item->Type != Kind(ItemType::Clothes) || !shop || shop->BelongTheme != c.Theme)
                Problem("OlympicConfig {}: ClothesItems {} is not an outfit of theme {}", c.Id(), itemId,
                        c.Theme);
        }
    }
}

}  // namespace Mirova::ContentCheck::detail

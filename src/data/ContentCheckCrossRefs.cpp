// The content rules that span tables: the stations a level lays out, whether every station can
// offer three pieces, whether every sold item can be owned, and the configuration's starting
// items. Part of the checker declared in ContentCheckInternal.h.
#include <algorithm>

#include "data/ContentCheckInternal.h"
#include "shell/Constant.h"

namespace Mirova::ContentCheck::detail
{
namespace
{
// The pieces of `theme`'s outfits: the item ids its pieces belong to, in table order.
std::vector<int> OutfitsOf(const ContentSet& s, int theme)
{
    std::vector<int> outfits;
    for (const auto& p : s.BodyParts)
        if (p.Theme == theme && std::find(outfits.begin(), outfits.end(), p.BelongItem) == outfits.end())
            outfits.push_back(p.BelongItem);
    return outfits;
}

const DRBodyParts* FirstPiece(const ContentSet& s, int theme, int slot, int outfit)
{
    for (const auto& p : s.BodyParts)
        if (p.Theme == theme && p.BodyPartType == slot && (outfit == 0 || p.BelongItem == outfit))
            return &p;
    return nullptr;
}
}  // namespace

std::vector<int> Checker::Stations(const DRTheme& theme) const
{
    std::vector<int> stations;
    for (int type : theme.PartSeqs)
    {
        // Only slots 0..6 have a station template.
        if (type < Slot(ClothesType::Hair) || type > Slot(ClothesType::Decorations))
            continue;
        if (type == Slot(ClothesType::Eyebrow) || FirstPiece(s, theme.Id(), type, 0))
            stations.push_back(type);
    }
    return stations;
}

int Checker::FirstVisitItem(const DRTheme& theme) const
{
    for (int type : Stations(theme))
        if (type != Slot(ClothesType::Eyebrow))
            return FirstPiece(s, theme.Id(), type, 0)->BelongItem;
    return 0;
}

std::vector<const DRTheme*> Checker::Rotation() const
{
    std::vector<const DRTheme*> rotation;
    for (const auto& t : s.Theme)
        if (t.ExpDefault > 0)
            rotation.push_back(&t);
    std::stable_sort(rotation.begin(), rotation.end(),
                     [](const DRTheme* a, const DRTheme* b) { return a->ExpDefault < b->ExpDefault; });
    return rotation;
}

void Checker::CheckOutfitsCoverStations()
{
    // A level dresses the model in one outfit; a station that outfit has no piece for hands out
    // another outfit's piece, and with it that outfit, for free.
    for (const auto& t : s.Theme)
        for (int outfit : OutfitsOf(s, t.Id()))
            for (int type : Stations(t))
                if (type != Slot(ClothesType::Eyebrow) && !FirstPiece(s, t.Id(), type, outfit))
                    Problem(
                        "Theme {}: outfit {} has no piece for its station type {}, so the level gives away "
                        "another outfit's piece",
                        t.Id(), outfit, type);
}

void Checker::CheckStationChoices()
{
    // Replays each outfit's walk down the runway with the player picking right, and counts the
    // wrong pieces the station could still fill its three choices with: pieces of other themes
    // and of the slot, no dress on a trousers runway, hat-compatible when the correct piece is,
    // not worn already nor excluded by a worn piece, and looking different from each other and
    // from the correct piece.
    for (const auto& t : s.Theme)
    {
        std::vector<int> stations = Stations(t);
        bool hasPants =
            std::find(stations.begin(), stations.end(), Slot(ClothesType::Pants)) != stations.end();
        std::set<int> reported;
        for (int outfit : OutfitsOf(s, t.Id()))
        {
            std::set<int> excluded;
            auto wear = [&](const DRBodyParts& piece)
            {
                excluded.insert(piece.Id());
                for (int other : piece.MutuallyExclusive)
                {
                    if (other == -1)
                        break;
                    excluded.insert(other);
                }
            };
            for (int id : t.InitialClothes)
            {
                if (id == -1)
                    break;
                if (const DRBodyParts* piece = FindPart(id))
                    wear(*piece);
            }
            for (int type : stations)
            {
                if (type == Slot(ClothesType::Eyebrow))
                    continue;
                const DRBodyParts* correct = FirstPiece(s, t.Id(), type, outfit);
                if (!correct)
                    correct = FirstPiece(s, t.Id(), type, 0);
                std::set<std::string> looks;
                for (const auto& p : s.BodyParts)
                {
                    if (p.Theme == t.Id() || p.Theme == -1 || p.BodyPartType != type)
                        continue;
                    if ((hasPants && type == Slot(ClothesType::Clothes) && p.NoPants) ||
                        (correct->CanWearHat && !p.CanWearHat) || excluded.count(p.Id()))
                        continue;
                    bool clashes = false;
                    for (int other : p.MutuallyExclusive)
                    {
                        if (other == -1)
                            break;
                        clashes = clashes || excluded.count(other) > 0;
                    }
                    if (!clashes && p.ObjectName != correct->ObjectName)
                        looks.insert(p.ObjectName);
                }
                if (looks.size() < 2 && reported.insert(type).second)
                    Problem(
                        "Theme {}: station type {} (outfit {}) has {} wrong pieces to offer, so it shows "
                        "fewer than three choices",
                        t.Id(), type, outfit, looks.size());
                wear(*correct);
            }
        }
    }
}

void Checker::CheckItemsReachable()
{
    std::set<int> granted;
    std::map<int, std::set<int>> grantedAtLevel;
    for (const auto& item : s.Item)
        if (item.DefaultCount > 0)
            granted.insert(item.Id());
    for (const auto& r : s.UnlockSilently)
    {
        granted.insert(r.Item);
        grantedAtLevel[r.UnlockLevel].insert(r.Item);
    }
    for (const auto& r : s.UnlockSequence)
        granted.insert(r.Theme);
    for (const auto& c : s.OlympicConfig)
    {
        granted.insert(c.ClothesItems.begin(), c.ClothesItems.end());
        if (const DRTheme* theme = FindTheme(c.Theme))
            granted.insert(FirstVisitItem(*theme));
    }
    for (const auto& r : s.RewardRnd)
        granted.insert(r.ItemId);
    // The first pass through the rotation plays theme n at level n and hands out its first
    // outfit when the player owns none of it.
    std::vector<const DRTheme*> rotation = Rotation();
    for (size_t place = 0; place < rotation.size(); ++place)
    {
        int item = FirstVisitItem(*rotation[place]);
        granted.insert(item);
        grantedAtLevel[static_cast<int>(place) + 1].insert(item);
    }

    constexpr int kFree = 0;
    constexpr int kLevel = 2;
    for (const auto& r : s.Shop)
    {
        const DRItem* item = FindItem(r.Id());
        // Skins and eyebrows are worn without unlocking; coin and ad items are bought in the shop.
        if (!item || item->Type == Kind(ItemType::Skin) || item->Type == Kind(ItemType::Eyebrow))
            continue;
        if (r.CostType == kFree && !granted.count(r.Id()))
            Problem(
                "Shop {}: free, but nothing grants it (start, level, unlock sequence, contest or reward), so "
                "it can never be owned",
                r.Id());
        if (r.CostType == kLevel && !grantedAtLevel[r.CostValue].count(r.Id()))
            Problem("Shop {}: the shop promises it at level {}, but nothing grants it then", r.Id(),
                    r.CostValue);
    }
}

void Checker::CheckDefaultItems()
{
    const std::pair<std::string_view, ItemType> defaults[] = {
        {Constant::Config::DefaultSkinItem, ItemType::Skin},
        {Constant::Config::DefaultBodyItem, ItemType::Body},
        {Constant::Config::DefaultEyebrowItem, ItemType::Eyebrow},
        {Constant::Config::DefaultHairItem, ItemType::Hair},
        {Constant::Config::DefaultEyeItem, ItemType::Eye}};
    for (auto [key, kind] : defaults)
    {
        auto it = s.Config.find(std::string(key));
        if (it == s.Config.end())
            continue;
        int id = it->second.intValue;
        const DRItem* item = FindItem(id);
        if (!item)
            Problem("GlobalConfig: '{}' names item {}, which table Item lacks", key, id);
        else if (item->Type != Kind(kind))
            Problem("GlobalConfig: '{}' names item {} of Type {}, not {}", key, id, item->Type, Kind(kind));
        else if (!OwnedAtStart(id))
            Problem("GlobalConfig: '{}' names item {}, which a new player does not own", key, id);
    }
}

}  // namespace Mirova::ContentCheck::detail

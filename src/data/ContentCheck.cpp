#include "data/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/ContentSet.h"
#include "shell/Constant.h"

namespace Mirova::ContentCheck
{
namespace
{
class Checker
{
public:
    Checker(const ContentSet& set, std::vector<std::string>& problems) : s(set), m_Problems(problems) {}

    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args)
    {
        m_Problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    template <class Row>
    static std::set<int> Ids(const std::vector<Row>& rows)
    {
        std::set<int> ids;
        for (const Row& r : rows)
            ids.insert(r.Id());
        return ids;
    }

    void Config();
    void Dictionaries();
    void Invariants();
    void References();

    const ContentSet& s;

private:
    std::vector<std::string>& m_Problems;
};

void Checker::Config()
{
    for (std::string_view key :
         {Constant::Config::GameId, Constant::Config::SceneCatwalk, Constant::Config::SceneDressingRoom,
          Constant::Config::DefaultCoin, Constant::Config::DefaultSinglePartLength,
          Constant::Config::DefaultLevelRewardCoin, Constant::Config::DefaultSkinItem,
          Constant::Config::DefaultBodyItem, Constant::Config::DefaultEyebrowItem,
          Constant::Config::DefaultAttributeLevel, Constant::Config::DefaultHairItem,
          Constant::Config::DefaultEyeItem, Constant::Config::Default_NetworkCheckLevel})
        if (!s.Config.count(std::string(key)))
            Problem("GlobalConfig: key '{}' is missing", key);
    auto sceneRow = [&](std::string_view key, int expected) {
        auto it = s.Config.find(std::string(key));
        if (it == s.Config.end())
            return;
        if (it->second.intValue != expected)
            Problem("GlobalConfig: '{}' is {}, but the scene type is {}", key, it->second.intValue, expected);
        if (!Ids(s.Scene).count(it->second.intValue))
            Problem("GlobalConfig: '{}' names scene row {}, which table Scene lacks", key, it->second.intValue);
    };
    sceneRow(Constant::Config::SceneCatwalk, 1);
    sceneRow(Constant::Config::SceneDressingRoom, 2);
    for (std::string_view key : {Constant::Config::DefaultSkinItem, Constant::Config::DefaultBodyItem,
                                 Constant::Config::DefaultEyebrowItem, Constant::Config::DefaultHairItem,
                                 Constant::Config::DefaultEyeItem})
        if (auto it = s.Config.find(std::string(key)); it != s.Config.end() && !Ids(s.Item).count(it->second.intValue))
            Problem("GlobalConfig: '{}' names item {}, which table Item lacks", key, it->second.intValue);
}

void Checker::Dictionaries()
{
    auto english = s.Dictionaries.find("English");
    if (english == s.Dictionaries.end())
        return;
    std::set<std::string> used = {"8", "11", "12", "13", "24", "55", "56", "57", "142", "144",
                                  "149", "150", "151", "5004", "5006", "5013", "5014"};
    for (const auto& r : s.ThemeNames)
        used.insert(r.LocalizationKey);
    for (const auto& r : s.GameProp)
        used.insert(r.LocalizationKey);
    for (const auto& r : s.Title)
        used.insert(r.LocalizationKey);
    for (const auto& [language, dictionary] : s.Dictionaries)
    {
        for (const std::string& key : used)
            if (!dictionary.count(key))
                Problem("uiText_{}: key {} is used by the game but has no text", language, key);
        for (const auto& [key, text] : english->second)
            if (!dictionary.count(key))
                Problem("uiText_{}: key {} of the English dictionary is missing", language, key);
        for (const auto& [key, text] : dictionary)
        {
            if (!english->second.count(key))
                Problem("uiText_{}: key {} is not in the English dictionary", language, key);
            if (text.empty())
                Problem("uiText_{}: key {} has an empty text", language, key);
        }
    }
}

void Checker::Invariants()
{
    auto countSlot = [&](int slot) {
        return std::count_if(s.BodyParts.begin(), s.BodyParts.end(), [&](const auto& r) { return r.BodyPartType == slot; });
    };
    if (countSlot(1) < 3)
        Problem("BodyParts: at least three eyebrow rows (slot 1) are needed, found {}", countSlot(1));
    if (s.FakeUserName.size() < 6)
        Problem("FakeUserName: at least six names are needed, found {}", s.FakeUserName.size());
    if (s.GameProp.size() < 4)
        Problem("GameProp: at least four props are needed, found {}", s.GameProp.size());
    auto parts = Ids(s.BodyParts);
    for (int id : {Constant::ConstValue::defaultClothes1, Constant::ConstValue::defaultClothes2,
                   Constant::ConstValue::defaultPant1, Constant::ConstValue::defaultPant2})
        if (!parts.count(id))
            Problem("BodyParts: the default piece {} is missing", id);
    // Eyebrow stations offer every eyebrow row, so they need no piece of the theme.
    constexpr int kEyebrowSlot = 1;
    for (const auto& theme : s.Theme)
        for (int slot : theme.PartSeqs)
        {
            if (slot == kEyebrowSlot)
                continue;
            bool found = std::any_of(s.BodyParts.begin(), s.BodyParts.end(), [&](const auto& p) {
                return p.Theme == theme.Id() && p.BodyPartType == slot;
            });
            if (!found)
                Problem("Theme {}: station type {} has no piece of the theme in BodyParts", theme.Id(), slot);
        }
}

void Checker::References()
{
    auto items = Ids(s.Item);
    auto themes = Ids(s.Theme);
    auto sounds = Ids(s.Sound);
    auto asset = [&](int id, std::string_view where) {
        if (!s.Assets.count(id))
            Problem("{}: asset id {} has no row in Configs/AssetTable.xml", where, id);
    };
    for (const auto& p : s.BodyParts)
    {
        // The base pieces belong to no item: BelongItem 0.
        if (p.BelongItem != 0 && !items.count(p.BelongItem))
            Problem("BodyParts {}: BelongItem {} is not in table Item", p.Id(), p.BelongItem);
        if (p.Theme != -1 && !themes.count(p.Theme))
            Problem("BodyParts {}: Theme {} is not in table Theme", p.Id(), p.Theme);
    }
    for (const auto& r : s.Shop)
        if (!items.count(r.Id()))
            Problem("Shop {}: no item of that id in table Item", r.Id());
    for (const auto& t : s.Theme)
    {
        asset(t.RoadAssetsId, fmt::format("Theme {} RoadAssetsId", t.Id()));
        asset(t.ShopIconAssetId, fmt::format("Theme {} ShopIconAssetId", t.Id()));
        if (!sounds.count(t.MusicId))
            Problem("Theme {}: MusicId {} is not in table Sound", t.Id(), t.MusicId);
        if (t.EnvSoundId != -1 && !sounds.count(t.EnvSoundId))
            Problem("Theme {}: EnvSoundId {} is not in table Sound", t.Id(), t.EnvSoundId);
        for (int other : t.CorrectThemeSequence)
            if (!themes.count(other))
                Problem("Theme {}: CorrectThemeSequence names theme {}, which does not exist", t.Id(), other);
    }
    for (const auto& r : s.ThemeNames)
        if (!themes.count(r.ThemeId))
            Problem("ThemeNames {}: theme {} does not exist", r.Id(), r.ThemeId);
    for (const auto& r : s.Sound)
        asset(r.AssetId, fmt::format("Sound {}", r.Id()));
    // The group leaderboard has a form id but no form of its own.
    constexpr int kFormWithoutTemplate = 10016;
    for (const auto& r : s.UIForm)
        if (r.Id() != kFormWithoutTemplate)
            asset(r.Id(), fmt::format("UIForm {}", r.Id()));
    for (const auto& r : s.UnlockSilently)
        if (!items.count(r.Item))
            Problem("UnlockSilently {}: item {} is not in table Item", r.Id(), r.Item);
    for (const auto& r : s.UnlockSequence)
        if (!items.count(r.Theme))
            Problem("UnlockSequence {}: item {} is not in table Item", r.Id(), r.Theme);
}
}  // namespace

std::vector<std::string> Run(const std::filesystem::path& resourceRoot)
{
    std::vector<std::string> problems;
    ContentSet set = ContentSet::Read(resourceRoot, problems);
    Checker checker(set, problems);
    checker.Config();
    checker.Dictionaries();
    checker.Invariants();
    checker.References();
    return problems;
}

}  // namespace Mirova::ContentCheck

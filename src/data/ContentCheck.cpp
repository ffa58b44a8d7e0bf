// Runs every content rule over a resource tree. This file holds the checker's shared lookups and
// the rules of the configuration, the dictionaries, the asset table and the tables of screens and
// services; the gameplay tables are in ContentCheckTables.cpp, rules across tables in
// ContentCheckCrossRefs.cpp.
#include "data/ContentCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "data/AssetUtility.h"
#include "data/ContentCheckInternal.h"
#include "platform/engine/FileSystem.h"
#include "shell/Constant.h"
#include "shell/GameConstants.h"

namespace Mirova::ContentCheck
{
namespace detail
{
namespace
{
// Maps each id to a pointer into the row vector, so that vector must stay alive and must not be
// resized while the index is in use. emplace keeps the first row of a repeated id; later ones
// cannot be found through the index and are not reported here.
template <class Row>
void Index(const std::vector<Row>& rows, std::map<int, const Row*>& index)
{
    for (const Row& r : rows)
        index.emplace(r.Id(), &r);
}

// Answers null for an id without a row, so a caller has to test the pointer before reading a
// field.
template <class Row>
const Row* Lookup(const std::map<int, const Row*>& index, int id)
{
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

// The "{n}" markers of a text, which the game fills when it shows the text.
std::set<std::string> Placeholders(const std::string& text)
{
    // Only digits between the braces make a marker, and the set keeps each marker once without its
    // position. "{1} of {0}, {1} left" gives "{0}" and "{1}", while "{name}" gives nothing.
    std::set<std::string> found;
    // The search resumes one character after the opening brace, not after the closing one. In
    // "{{1}" the first try reads "{1" and fails, and the second still finds "{1}".
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    {
        size_t close = text.find('}', open);
        // With no closing brace after this point, a later opening brace cannot have one either.
        if (close == std::string::npos)
            break;
        std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() &&
            std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; }))
            found.insert("{" + inside + "}");
    }
    return found;
}

std::string Joined(const std::set<std::string>& items)
{
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, " "));
}
}  // namespace

// Builds the lookups once, before a rule runs, since the rules go through them to find rows of
// other tables. For the forms only the ids are kept, as the rules here just ask whether a form has
// a row.
Checker::Checker(const ContentSet& set, std::vector<std::string>& problems) : s(set), m_Problems(problems)
{
    Index(s.Item, m_Items);
    Index(s.Shop, m_Shop);
    Index(s.Theme, m_Themes);
    Index(s.BodyParts, m_Parts);
    Index(s.Sound, m_Sounds);
    for (const auto& r : s.UIForm)
        m_Forms.insert(r.Id());
}

// Run calls nothing else on the checker, so a new rule takes effect only when it is called from
// here, directly or through another rule.
void Checker::RunAll()
{
    CheckConfig();
    CheckDictionaries();
    CheckAssetTable();
    CheckTheme();
    CheckThemeNames();
    CheckBodyParts();
    CheckItem();
    CheckShop();
    CheckUnlockSequence();
    CheckUnlockSilently();
    CheckGameProp();
    CheckAttributes();
    CheckAIDecision();
    CheckRewardRnd();
    CheckOlympicConfig();
    CheckTitle();
    CheckFakeUserName();
    CheckDressingRoomObjects();
    CheckDressRoomClothes();
    CheckUIForm();
    CheckSound();
    CheckAdModule();
    CheckVideoConfig();
    CheckOutfitsCoverStations();
    CheckStationChoices();
    CheckItemsReachable();
    CheckDefaultItems();
}

// Checks only that the asset table has a row for the id, not that the file behind it exists.
// `where` opens the message and should name the table and row that ask for the asset.
void Checker::Asset(int assetId, std::string_view where)
{
    if (!s.Assets.count(assetId))
        Problem("{}: asset id {} has no row in Configs/AssetTable.xml, so nothing can be loaded for it",
                where, assetId);
}

const DRItem* Checker::FindItem(int id) const
{
    return Lookup(m_Items, id);
}
const DRShop* Checker::FindShop(int id) const
{
    return Lookup(m_Shop, id);
}
const DRTheme* Checker::FindTheme(int id) const
{
    return Lookup(m_Themes, id);
}
const DRBodyParts* Checker::FindPart(int id) const
{
    return Lookup(m_Parts, id);
}

// An item is owned from the beginning in two ways: its own row gives a positive default count, or
// a silent unlock at level 0 hands it out. The second test does not need an item row, so it can
// answer true for an id FindItem does not know.
bool Checker::OwnedAtStart(int itemId) const
{
    if (const DRItem* item = FindItem(itemId); item && item->DefaultCount > 0)
        return true;
    return std::any_of(s.UnlockSilently.begin(), s.UnlockSilently.end(),
                       [&](const auto& r) { return r.Item == itemId && r.UnlockLevel == 0; });
}

void Checker::CheckConfig()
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
    // Checks one scene key in two independent ways: against the scene type expected by the code
    // and against the Scene table. A value of 7 for a key expecting 1 gives one problem if row 7
    // exists and two if it does not.
    auto sceneRow = [&](std::string_view key, int expected)
    {
        auto it = s.Config.find(std::string(key));
        // A missing key was already reported by the loop above, so it is not reported again.
        if (it == s.Config.end())
            return;
        if (it->second.intValue != expected)
            Problem("GlobalConfig: '{}' is {}, but the scene type is {}", key, it->second.intValue, expected);
        if (std::none_of(s.Scene.begin(), s.Scene.end(),
                         [&](const auto& r) { return r.Id() == it->second.intValue; }))
            Problem("GlobalConfig: '{}' names scene row {}, which table Scene lacks", key,
                    it->second.intValue);
    };
    sceneRow(Constant::Config::SceneCatwalk, 1);
    sceneRow(Constant::Config::SceneDressingRoom, 2);
    // Written as "not greater than zero" so that a NaN is caught as well as zero and negative
    // numbers. MakeEntry stores 0 for text that is no number, which fails here too; the message
    // shows the original text for that reason.
    if (auto it = s.Config.find(std::string(Constant::Config::DefaultSinglePartLength));
        it != s.Config.end() && !(it->second.floatValue > 0))
        Problem("GlobalConfig: '{}' is {}; stations need a positive runway length", it->first,
                it->second.stringValue);
}

// Compares every language with English in both directions, and with the keys the game uses.
// English goes through the same loop: its comparison with itself finds nothing, but its missing
// used keys and empty texts are still reported.
void Checker::CheckDictionaries()
{
    auto english = s.Dictionaries.find("English");
    // Without English there is nothing to compare with, so all dictionary rules are skipped, and
    // this method does not report the absence.
    if (english == s.Dictionaries.end())
        return;
    // These keys are listed by hand, while the loops below add the ones named in tables. A key
    // that code starts to use directly has to be added here to be checked.
    std::set<std::string> used = {"8",   "11",  "12",  "13",  "24",   "55",   "56",   "57",  "142",
                                  "144", "149", "150", "151", "5004", "5006", "5013", "5014"};
    for (const auto& r : s.ThemeNames)
        used.insert(r.LocalizationKey);
    for (const auto& r : s.GameProp)
        used.insert(r.LocalizationKey);
    for (const auto& r : s.Title)
        used.insert(r.LocalizationKey);
    for (const auto& [language, dictionary] : s.Dictionaries)
    {
        // A used key that English has and this language lacks is reported twice, here and by the
        // next loop.
        for (const std::string& key : used)
            if (!dictionary.count(key))
                Problem("uiText_{}: key {} is used by the game but has no text", language, key);
        for (const auto& [key, text] : english->second)
            if (!dictionary.count(key))
                Problem("uiText_{}: key {} of the English dictionary is missing", language, key);
        for (const auto& [key, text] : dictionary)
        {
            // The markers are compared as sets, so a translation may reorder or repeat them. "{1}:
            // {0}" matches "{0} of {1}", but "{0}" alone does not, because the second value would
            // never be shown.
            auto base = english->second.find(key);
            if (base == english->second.end())
                Problem("uiText_{}: key {} is not in the English dictionary", language, key);
            else if (Placeholders(text) != Placeholders(base->second))
                Problem("uiText_{}: key {} has the markers {} where English has {}", language, key,
                        Joined(Placeholders(text)), Joined(Placeholders(base->second)));
            if (text.empty())
                Problem("uiText_{}: key {} has an empty text", language, key);
        }
    }
}

void Checker::CheckAssetTable()
{
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test. A path that has the root further in is reported.
    for (const auto& [id, path] : s.Assets)
        if (path.rfind(AssetUtility::AssetRoot, 0) != 0)
            Problem("AssetTable {}: '{}' is not below '{}', where the game loads assets from", id, path,
                    AssetUtility::AssetRoot);
    // Scene objects and atlases the game asks for by fixed id.
    for (int id : {12007, 12008, 12009, 12010, 12011, 12012, 13001, 13002, 20001, 20002, 21999})
        Asset(id, "the game's scene objects");
    for (int id : {AtlasID::Setting, AtlasID::Launch, AtlasID::Main, AtlasID::Clothes, AtlasID::Shop,
                   AtlasID::Rank, AtlasID::NewReward, AtlasID::Scratch, AtlasID::Dressing})
        Asset(id, "the sprite atlases");
}

void Checker::CheckTitle()
{
    // After a full cycle the title ladder restarts at its second title.
    if (s.Title.size() < 2)
        Problem("Title: {} titles, but the title cycle needs at least two", s.Title.size());
    // The key follows from the row id: title 3 must carry "1203". The comparison is on text, so
    // "01203" fails as well.
    for (const auto& r : s.Title)
        if (r.LocalizationKey != std::to_string(1200 + r.Id()))
            Problem("Title {}: LocalizationKey '{}' is not {} (1200 + Id)", r.Id(), r.LocalizationKey,
                    1200 + r.Id());
}

void Checker::CheckFakeUserName()
{
    // The rival list redraws a name that repeats one of the five before it.
    if (s.FakeUserName.size() < 6)
        Problem("FakeUserName: at least six names are needed, found {}", s.FakeUserName.size());
    // The map keeps the first row of each name, so a third use of a name is reported against the
    // first row, not the second.
    std::map<std::string, int> rowOfName;
    for (const auto& r : s.FakeUserName)
        if (auto [it, added] = rowOfName.emplace(r.Name, r.Id()); !added)
            Problem("FakeUserName {}: '{}' is also row {}, so a name can repeat in the rival list", r.Id(),
                    r.Name, it->second);
}

void Checker::CheckDressingRoomObjects()
{
    // The row id doubles as the item id, so it is looked up directly among the items. Object names
    // must also be unique, and a repeat is reported with the row that had the name first.
    std::map<std::string, int> rowOfObject;
    for (const auto& r : s.DressingRoomObjects)
    {
        if (!FindItem(r.Id()))
            Problem("DressingRoomObjects {}: no item of that id, so the purchase is never kept", r.Id());
        if (auto [it, added] = rowOfObject.emplace(r.Item, r.Id()); !added)
            Problem("DressingRoomObjects {}: object '{}' is also row {}'s", r.Id(), r.Item, it->second);
    }
}

void Checker::CheckDressRoomClothes()
{
    // Here the row id is an asset id and the item is named by a separate column, unlike in
    // DressingRoomObjects. The item must exist and be of the outfit kind; the null test comes
    // first because the type is read through the pointer.
    for (const auto& r : s.DressRoomClothes)
    {
        Asset(r.Id(), fmt::format("DressRoomClothes {}", r.Id()));
        if (const DRItem* item = FindItem(r.ItemID); !item || item->Type != Kind(ItemType::Clothes))
            Problem("DressRoomClothes {}: ItemID {} is not an outfit item", r.Id(), r.ItemID);
        if (r.Type != 0 && r.Type != 1)
            Problem("DressRoomClothes {}: Type {} is neither 0 (clothes) nor 1 (shoes)", r.Id(), r.Type);
    }
}

void Checker::CheckUIForm()
{
    // The list names the forms by hand, so a new form type is checked for its row only once it is
    // added here.
    for (UIFormType form : {UIFormType::UIMainForm,
                            UIFormType::SettingUI,
                            UIFormType::ScoreGuideUI,
                            UIFormType::LaunchUI,
                            UIFormType::GlobalToast,
                            UIFormType::RandomShoesUI,
                            UIFormType::SuccessDialog,
                            UIFormType::FailDialog,
                            UIFormType::ShopUI,
                            UIFormType::UnlockClothes,
                            UIFormType::LoadingUI,
                            UIFormType::TreasureUI,
                            UIFormType::GroupLeaderBoardUI,
                            UIFormType::GlobalLeaderBoardUI,
                            UIFormType::LuckySpinUI,
                            UIFormType::OlympicUI,
                            UIFormType::BounceLevelUI,
                            UIFormType::DressingRoomUI,
                            UIFormType::PrepareFightUI,
                            UIFormType::TreasureChestUITest,
                            UIFormType::LuckSpinUITest,
                            UIFormType::GeneralReward,
                            UIFormType::ScratchCardUI,
                            UIFormType::BigTreasureUI,
                            UIFormType::OpenChestUI,
                            UIFormType::VideoPlayerUI,
                            UIFormType::CheckNetwork,
                            UIFormType::DebugUI,
                            UIFormType::KelmoBackDoor,
                            UIFormType::FloatRoot,
                            UIFormType::ClothesDebugUI})
        if (!m_Forms.count(static_cast<int>(form)))
            Problem("UIForm: form {} has no row, so it never opens", static_cast<int>(form));
    // Forms that stay open would hold every mutex form back for good, and forms opened from
    // inside a waiting mutex form would wait for themselves.
    std::set<int> neverMutex;
    for (UIFormType form : {UIFormType::UIMainForm, UIFormType::FloatRoot, UIFormType::DressingRoomUI,
                            UIFormType::ShopUI, UIFormType::GeneralReward, UIFormType::VideoPlayerUI,
                            UIFormType::LuckySpinUI, UIFormType::PrepareFightUI})
        neverMutex.insert(static_cast<int>(form));
    // The group leaderboard has a form id but no form of its own.
    constexpr int kFormWithoutTemplate = static_cast<int>(UIFormType::GroupLeaderBoardUI);
    for (const auto& r : s.UIForm)
    {
        // The exception covers only the asset. This form still needs a row, since it is in the
        // list above.
        if (r.Id() != kFormWithoutTemplate)
            Asset(r.Id(), fmt::format("UIForm {}", r.Id()));
        if (r.Mutex && neverMutex.count(r.Id()))
            Problem("UIForm {}: must not be Mutex; it would keep the queued forms from ever opening", r.Id());
        // Touches reach the scene only while Default-0 holds a single form.
        bool overlay = r.Id() == static_cast<int>(UIFormType::FloatRoot) ||
                       r.Id() == static_cast<int>(UIFormType::ClothesDebugUI);
        // Group and resolution together give the name "Default-0", the same way CheckUIGroups
        // joins them. Moving an overlay to another group or another resolution satisfies the rule.
        if (overlay && r.UIGroupName == "Default" && r.UIResolution == 0)
            Problem("UIForm {}: a second form in group Default-0 blocks touches to the scene", r.Id());
    }
}

void Checker::CheckSound()
{
    // Collects the ids that must have a Sound row: the named constants, two literal ids and the
    // pick ranges, whose bounds are both included, which makes 5 + 3 + 4 = 12 pick sounds.
    std::vector<int> played = {Constant::ConstValue::KaCha_SOUND,
                               Constant::ConstValue::Success_SOUND,
                               Constant::ConstValue::Fail_SOUND,
                               Constant::ConstValue::Kicked_SOUND,
                               Constant::ConstValue::NvHeng_SOUND,
                               3006,
                               3007};
    // Pick sounds are drawn from 2010..2014, 2020..2022 and 2030..2033.
    for (auto [first, last] : {std::pair{2010, 2014}, {2020, 2022}, {2030, 2033}})
        for (int id = first; id <= last; ++id)
            played.push_back(id);
    for (int id : played)
        if (!m_Sounds.count(id))
            Problem("Sound: sound {} is played by the game but has no row", id);
    for (const auto& r : s.Sound)
    {
        // The row id is what the game plays, while the audio asset is named by a column of its
        // own, so the two are checked separately.
        Asset(r.AssetId, fmt::format("Sound {}", r.Id()));
        if (r.SoundGroup != "Music" && r.SoundGroup != "Sound" && r.SoundGroup != "UISound")
            Problem("Sound {}: group '{}' is none of Music, Sound, UISound, so it never plays", r.Id(),
                    r.SoundGroup);
    }
}

void Checker::CheckAdModule()
{
    // Counting the rows catches both a missing kind and a doubled one with a single test. Rows of
    // a kind outside 1 to 5 are not counted by this loop; only their form is checked below.
    for (int kind = 1; kind <= 5; ++kind)
        if (auto rows = std::count_if(s.AdModule.begin(), s.AdModule.end(),
                                      [&](const auto& r) { return r.ModuleType == kind; });
            rows != 1)
            Problem("AdModule: {} rows of module kind {}; each kind needs exactly one", rows, kind);
    for (const auto& r : s.AdModule)
        if (!m_Forms.count(r.UIFormType))
            Problem("AdModule {}: UIFormType {} has no UIForm row, so the entry opens nothing", r.Id(),
                    r.UIFormType);
}

// none_of is true for an empty range, so an empty table is reported too. One matching row is
// enough, since it keeps the count used as the divisor above zero.
void Checker::CheckVideoConfig()
{
    // The video rotation counts modulo the shown rows.
    if (std::none_of(s.VideoConfig.begin(), s.VideoConfig.end(),
                     [](const auto& r) { return r.Plaform == 1; }))
        Problem("VideoConfig: no row of Plaform 1, so no self-promotion video can be shown");
}
}  // namespace detail

namespace
{
// The start scene's form service must have a group for every "<UIGroupName>-<UIResolution>"
// the form table opens forms in; a missing group makes those forms fail to open.
void CheckUIGroups(const std::filesystem::path& root, const ContentSet& set, std::vector<std::string>& problems)
{
    // A missing scene is reported once and ends the check, which avoids one more problem for each
    // form.
    auto text = Engine::FileSystem::ReadAllText(root / "Scenes/Launcher.scene");
    if (!text)
    {
        problems.push_back("Scenes/Launcher.scene: the start scene is missing");
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value that is not an object. The
    // groups then stay empty and each form row is reported below.
    nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
    std::set<std::string> groups;
    // Only components of the root objects are searched, so a UIComponent on a child object would
    // not be found. The groups of all matching components are merged into one set.
    if (scene.is_object() && scene.contains("roots") && scene["roots"].is_array())
        for (const auto& object : scene["roots"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", std::string()) == "UIComponent")
                    for (const auto& group : component.value("uiGroups", nlohmann::json::array()))
                        if (group.is_object() && group.contains("name") && group["name"].is_string())
                            groups.insert(group["name"].get<std::string>());
    // A form with group "Default" and resolution 0 needs a scene group named exactly "Default-0".
    // Several forms that share a missing group give one problem each.
    for (const auto& form : set.UIForm)
    {
        std::string name = form.UIGroupName + "-" + std::to_string(form.UIResolution);
        if (!groups.count(name))
            problems.push_back("UIForm " + std::to_string(form.Id()) + ": the start scene has no UI group '" + name +
                               "' to open it in");
    }
}
}  // namespace

// Reads the tables once and runs the table rules, the scene's group check and the file check over
// the same set, gathering everything in one list. An empty answer means that no rule found a
// fault.
std::vector<std::string> Run(const std::filesystem::path& resourceRoot, std::vector<std::string>* notes)
{
    std::vector<std::string> problems;
    // What Read reports does not stop the run, so the rules below may work on a set that is only
    // partly filled. The set has to outlive the checker, whose indexes point into its rows.
    ContentSet set = ContentSet::Read(resourceRoot, problems);
    detail::Checker(set, problems).RunAll();
    CheckUIGroups(resourceRoot, set, problems);
    std::vector<std::string> skipped;
    // The notes go to the caller's list when there is one. Otherwise they land in a local list and
    // are dropped, and they are not part of the returned problems.
    detail::CheckFiles(resourceRoot, set, problems, notes ? *notes : skipped);
    return problems;
}

}  // namespace Mirova::ContentCheck

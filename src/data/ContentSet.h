// The content set read from a resource tree: every table's rows, the configuration, the
// dictionaries by language and the asset table's ids, for checks and tools.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataRowTypes.h"
#include "platform/framework/ConfigComponent.h"

namespace Mirova
{

// Plain storage that Read fills and its callers own. A new table needs a vector here and a
// matching branch in Rows, because Read reaches the vectors through Rows<Row>() rather than by
// member name.
struct ContentSet
{
    std::vector<DRScene> Scene;
    std::vector<DRUIForm> UIForm;
    std::vector<DRSound> Sound;
    std::vector<DRItem> Item;
    std::vector<DRShop> Shop;
    std::vector<DRTheme> Theme;
    std::vector<DRBodyParts> BodyParts;
    std::vector<DRUnlockSequence> UnlockSequence;
    std::vector<DRRewardRnd> RewardRnd;
    std::vector<DRTitle> Title;
    std::vector<DRFakeUserName> FakeUserName;
    std::vector<DRUnlockSilently> UnlockSilently;
    std::vector<DRBody> Body;
    std::vector<DRThemeNames> ThemeNames;
    std::vector<DRGameProp> GameProp;
    std::vector<DRAttributes> Attributes;
    std::vector<DRAIDecision> AIDecision;
    std::vector<DRAdModule> AdModule;
    std::vector<DROlympicConfig> OlympicConfig;
    std::vector<DRDressingRoomObjects> DressingRoomObjects;
    std::vector<DRDressRoomClothes> DressRoomClothes;
    std::vector<DRVideoConfig> VideoConfig;

    // Configuration name -> entry. The map is ordered by name, so walking it does not follow the
    // order of the lines in the file.
    std::map<std::string, Framework::ConfigEntry> Config;
    // language name -> key -> text
    std::map<std::string, std::map<std::string, std::string>> Dictionaries;
    // asset id -> project path
    std::map<int, std::string> Assets;

    // The rows of table Row in this set.
    template <class Row>
    std::vector<Row>& Rows();

    // Reads everything below `root` (tables from .bytes where present, else .txt); every
    // fault goes into `problems` and leaves that part empty.
    static ContentSet Read(const std::filesystem::path& root, std::vector<std::string>& problems);
};

// Picks the vector at compile time from the row type: Rows<DRItem>() returns Item. The result is a
// reference into this set, so rows added through it land in the set, and it must not be used after
// the set is gone. The body stays in the header so that code in other source files can instantiate
// it for its own Row.
template <class Row>
std::vector<Row>& ContentSet::Rows()
{
    // The branches return references to different vector types, so they must be if constexpr: with
    // a plain if, each return would have to convert to vector<Row>& and the function would not
    // compile. The final static_assert depends on Row, so it fires only when Rows is instantiated
    // for a type with no branch. A row type that Read visits but that has no branch here therefore
    // stops the build instead of failing at run time.
    if constexpr (std::is_same_v<Row, DRScene>)
        return Scene;
    else if constexpr (std::is_same_v<Row, DRUIForm>)
        return UIForm;
    else if constexpr (std::is_same_v<Row, DRSound>)
        return Sound;
    else if constexpr (std::is_same_v<Row, DRItem>)
        return Item;
    else if constexpr (std::is_same_v<Row, DRShop>)
        return Shop;
    else if constexpr (std::is_same_v<Row, DRTheme>)
        return Theme;
    else if constexpr (std::is_same_v<Row, DRBodyParts>)
        return BodyParts;
    else if constexpr (std::is_same_v<Row, DRUnlockSequence>)
        return UnlockSequence;
    else if constexpr (std::is_same_v<Row, DRRewardRnd>)
        return RewardRnd;
    else if constexpr (std::is_same_v<Row, DRTitle>)
        return Title;
    else if constexpr (std::is_same_v<Row, DRFakeUserName>)
        return FakeUserName;
    else if constexpr (std::is_same_v<Row, DRUnlockSilently>)
        return UnlockSilently;
    else if constexpr (std::is_same_v<Row, DRBody>)
        return Body;
    else if constexpr (std::is_same_v<Row, DRThemeNames>)
        return ThemeNames;
    else if constexpr (std::is_same_v<Row, DRGameProp>)
        return GameProp;
    else if constexpr (std::is_same_v<Row, DRAttributes>)
        return Attributes;
    else if constexpr (std::is_same_v<Row, DRAIDecision>)
        return AIDecision;
    else if constexpr (std::is_same_v<Row, DRAdModule>)
        return AdModule;
    else if constexpr (std::is_same_v<Row, DROlympicConfig>)
        return OlympicConfig;
    else if constexpr (std::is_same_v<Row, DRDressingRoomObjects>)
        return DressingRoomObjects;
    else if constexpr (std::is_same_v<Row, DRDressRoomClothes>)
        return DressRoomClothes;
    else if constexpr (std::is_same_v<Row, DRVideoConfig>)
        return VideoConfig;
    else
        static_assert(sizeof(Row) == 0, "not a loaded table");
}

}  // namespace Mirova

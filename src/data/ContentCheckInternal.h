// The content checker shared by ContentCheck.cpp, ContentCheckTables.cpp, ContentCheckFiles.cpp and
// ContentCheckCrossRefs.cpp: one Check<Table>() per table plus the rules that span tables, each
// problem one line naming the table and row. Internal to the data module.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentSet.h"
#include "shell/Enums.h"

namespace Mirova::ContentCheck::detail
{

constexpr int Slot(ClothesType type)
{
    return static_cast<int>(type);
}
constexpr int Kind(ItemType type)
{
    return static_cast<int>(type);
}
// Eye-colour rows have no dressable slot: BodyPartType -1.
constexpr int kEyeSlot = -1;
// Every player's first finishing move (the model's initial SelectingAni).
constexpr int kFirstProp = 901;

class Checker
{
public:
    Checker(const ContentSet& set, std::vector<std::string>& problems);

    void RunAll();

private:
    // ContentCheck.cpp: configuration, dictionaries, asset table, and the tables of screens
    // and services.
    void CheckConfig();
    void CheckDictionaries();
    void CheckAssetTable();
    void CheckTitle();
    void CheckFakeUserName();
    void CheckDressingRoomObjects();
    void CheckDressRoomClothes();
    void CheckUIForm();
    void CheckSound();
    void CheckAdModule();
    void CheckVideoConfig();
    // ContentCheckTables.cpp: the gameplay tables.
    void CheckTheme();
    void CheckThemeScoring(const DRTheme& theme);
    void CheckThemeStations(const DRTheme& theme, int rivalMaxCorrect);
    void CheckThemeStart(const DRTheme& theme);
    void CheckThemeNames();
    void CheckBodyParts();
    void CheckPiece(const DRBodyParts& piece, bool basePiece);
    void CheckItem();
    void CheckShop();
    void CheckUnlockSequence();
    void CheckUnlockSilently();
    void CheckGameProp();
    void CheckAttributes();
    void CheckAIDecision();
    void CheckRewardRnd();
    void CheckOlympicConfig();
    // ContentCheckCrossRefs.cpp: rules that span tables.
    void CheckOutfitsCoverStations();
    void CheckStationChoices();
    void CheckItemsReachable();
    void CheckDefaultItems();

    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args)
    {
        m_Problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Reports `where` when `assetId` has no row in the asset table.
    void Asset(int assetId, std::string_view where);

    const DRItem* FindItem(int id) const;
    const DRShop* FindShop(int id) const;
    const DRTheme* FindTheme(int id) const;
    const DRBodyParts* FindPart(int id) const;
    bool OwnedAtStart(int itemId) const;
    // The stations a level of `theme` lays out, in runway order: the PartSeqs entries that are
    // eyebrows or have a piece of the theme.
    std::vector<int> Stations(const DRTheme& theme) const;
    // The item a first visit of `theme` hands out when the player owns none of its pieces
    // (the first piece of the first non-eyebrow station); 0 when there is none.
    int FirstVisitItem(const DRTheme& theme) const;
    // Themes in the level rotation, in play order (level 1 plays the first).
    std::vector<const DRTheme*> Rotation() const;

    const ContentSet& s;
    std::vector<std::string>& m_Problems;
    std::map<int, const DRItem*> m_Items;
    std::map<int, const DRShop*> m_Shop;
    std::map<int, const DRTheme*> m_Themes;
    std::map<int, const DRBodyParts*> m_Parts;
    std::map<int, const DRSound*> m_Sounds;
    std::set<int> m_Forms;
};

// ContentCheckFiles.cpp: the rules over the asset files below `root` (character templates,
// materials, effects, sounds, the sprites of the pieces). A rule that cannot run adds to `notes`.
void CheckFiles(const std::filesystem::path& root, const ContentSet& set, std::vector<std::string>& problems,
                std::vector<std::string>& notes);

}  // namespace Mirova::ContentCheck::detail

// ThemeProxy: the outfit chosen for each theme, and the theme slots of the lucky spin.
// Stored under "ThemeProxy" (ThemeModel). At registration every theme in which the player owns
// clothes, and which has no record yet, gets the first owned piece of it (body-part table order).
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "platform/framework/DataTable.h"
#include "state/ModelProxy.h"
#include "state/ThemeData.h"
#include "state/ThemeModel.h"

namespace Mirova
{

class ThemeProxy final : public ModelProxy<ThemeModel>
{
public:
    static constexpr std::string_view kProxyName = "ThemeProxy";

    // Reads the stored model (or starts an empty one) and saves.
    explicit ThemeProxy(Engine::SettingsStore* settings = nullptr);

    void OnRegister() override;

    // The theme's record gets `item`, or a record {theme, item} is appended; saves.
    void SelectClothes(int item, int theme);
    // The first record of that theme, or none.
    std::optional<ThemeSelectedClothes> GetSelected(int themeId) const;
    bool IsSelectingClothes(int item, int theme) const;  // the theme's record holds `item`
    bool hasSelectingInTheme(int theme) const;           // the theme's record has clothId > 0
    // The theme's clothId becomes -1; saves. A theme without a record is left alone (logged).
    void ClearThemeTag(int themeId);

    // The lucky spin's slots: the current level's theme and three others drawn at random,
    // shuffled, each at rate 1 then rate 2 (8 slots), named for this pass through the rotation.
    // With fewer than 4 themes every theme is used (logged); with none the list is empty.
    std::vector<ThemeData> GetLuckyData() const;
    // The first slot whose uniId is uid, or null (points into `themes`).
    static const ThemeData* FindCurThemeById(const std::vector<ThemeData>& themes, int uid);

    const Framework::DataTable<DRTheme>* ThemeTables() const { return m_ThemeTables; }
    const Framework::DataTable<DRThemeNames>* ThemeNamesTables() const { return m_ThemeNamesTables; }

private:
    // The theme's first record, or null.
    const ThemeSelectedClothes* FindRecord(int themeId) const;
    void IndexRecords();

    const Framework::DataTable<DRTheme>* m_ThemeTables = nullptr;
    const Framework::DataTable<DRThemeNames>* m_ThemeNamesTables = nullptr;
    std::unordered_map<int, std::size_t> m_RecordByTheme;
};

}  // namespace Mirova

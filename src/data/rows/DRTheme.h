// DRTheme: one row per theme, which is also one level layout.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRTHEME_COLUMNS(C) \
    C(std::string, Theme) \
    C(std::vector<int>, CorrectThemeSequence) \
    C(std::vector<int>, DontExistTheme) \
    C(std::vector<int>, CorrectThemeScore) \
    C(int, RoadAssetsId) \
    C(int, ExpDefault) \
    C(std::vector<int>, InitialClothes) \
    C(std::vector<int>, PartSeqs) \
    C(std::vector<int>, PartSeqsAB) \
    C(int, MusicId) \
    C(int, EnvSoundId) \
    C(int, ShopIconAssetId)

// The class names itself as the argument of its base, so DataRow<DRTheme> is a base type of its
// own, and any static member of that template exists separately for each row class.
class DRTheme final : public DataRow<DRTheme>
{
public:
    MIROVA_DATA_ROW(DRTheme, "Theme", MIROVA_DRTHEME_COLUMNS)
};

}  // namespace Mirova

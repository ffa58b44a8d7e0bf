// DRScene: one row per scene; the ids are the values of "Scene.Catwalk" and "Scene.DressingRoom".
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRSCENE_COLUMNS(C) \
    C(std::string, AssetName) \
    C(std::vector<int>, BackgroundMusicId)

class DRScene final : public DataRow<DRScene>
{
public:
    MIROVA_DATA_ROW(DRScene, "Scene", MIROVA_DRSCENE_COLUMNS)
};

}  // namespace Mirova

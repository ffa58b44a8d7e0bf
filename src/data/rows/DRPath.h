// DRPath: a path part description; no table of it is loaded.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRPATH_COLUMNS(C) \
    C(int, AssetId) \
    C(int, Type) \
    C(float, SizeDeltaMax) \
    C(float, SizeDeltaMin) \
    C(std::string, GuideImageName)

class DRPath final : public DataRow<DRPath>
{
public:
    MIROVA_DATA_ROW(DRPath, "Path", MIROVA_DRPATH_COLUMNS)
};

}  // namespace Mirova

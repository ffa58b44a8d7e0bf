// DRSound: one row per sound or music; Id is the sound id game code plays.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRSOUND_COLUMNS(C) \
    C(int, AssetId) \
    C(std::string, SoundGroup) \
    C(float, SpatialBlend) \
    C(float, Time) \
    C(float, Volume) \
    C(int, Priority) \
    C(float, MaxDistance) \
    C(float, DopplerLevel) \
    C(float, Pitch) \
    C(bool, Loop)

class DRSound final : public DataRow<DRSound>
{
public:
    MIROVA_DATA_ROW(DRSound, "Sound", MIROVA_DRSOUND_COLUMNS)
};

}  // namespace Mirova

// DRGameProp: finishing moves bought before a level and played by the winner.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRGAMEPROP_COLUMNS(C) \
    C(int, Type) \
    C(std::string, Name) \
    C(std::string, LocalizationKey) \
    C(std::string, PropIcon) \
    C(float, PlayerDistance) \
    C(float, KickInterval) \
    C(float, DanceInterval) \
    C(float, FlyDistance) \
    C(float, MoveToCenterDelay) \
    C(float, HitDelay) \
    C(int, HitPart)

class DRGameProp final : public DataRow<DRGameProp>
{
public:
    MIROVA_DATA_ROW(DRGameProp, "GameProp", MIROVA_DRGAMEPROP_COLUMNS)
};

}  // namespace Mirova

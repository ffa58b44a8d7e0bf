// DRBody: skin materials, loaded into the user's state.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRBODY_COLUMNS(C) \
    C(int, SkinMaterialAssestId)

class DRBody final : public DataRow<DRBody>
{
public:
    MIROVA_DATA_ROW(DRBody, "Body", MIROVA_DRBODY_COLUMNS)
};

}  // namespace Mirova

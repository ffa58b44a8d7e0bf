// DRAdModule: one row per self-promotion module kind.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

// The order here is the column order in both text and binary files, so moving or inserting an
// entry requires matching table files.
#define MIROVA_DRADMODULE_COLUMNS(C) \
    C(int, ModuleType) \
    C(std::string, Module) \
    C(int, ShowLevel) \
    C(int, Priority) \
    C(int, AppearTime) \
    C(int, MustAppearRate) \
    C(std::string, AdPlacement) \
    C(int, UIFormType)

class DRAdModule final : public DataRow<DRAdModule>
{
public:
    // "AdModule" appears in parse errors.
    MIROVA_DATA_ROW(DRAdModule, "AdModule", MIROVA_DRADMODULE_COLUMNS)
};

}  // namespace Mirova

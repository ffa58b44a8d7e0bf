// DRUIForm: one row per form; Id is the form type and the asset id of its template.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRUIFORM_COLUMNS(C) \
    C(std::string, AssetName) \
    C(std::string, UIGroupName) \
    C(int, UIResolution) \
    C(bool, AllowMultiInstance) \
    C(bool, PauseCoveredUIForm) \
    C(bool, Mutex)

class DRUIForm final : public DataRow<DRUIForm>
{
public:
    MIROVA_DATA_ROW(DRUIForm, "UIForm", MIROVA_DRUIFORM_COLUMNS)
};

}  // namespace Mirova

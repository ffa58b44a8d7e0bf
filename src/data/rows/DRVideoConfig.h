// DRVideoConfig: self-promotion videos shown in place of a rewarded ad.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRVIDEOCONFIG_COLUMNS(C) \
    C(int, UID) \
    C(int, Plaform) \
    C(std::string, Url) \
    C(std::string, ClickLink) \
    C(std::string, EndPic) \
    C(std::string, Ad_Id) \
    C(std::string, Ad_Name) \
    C(std::string, Ad_Target_App)

class DRVideoConfig final : public DataRow<DRVideoConfig>
{
public:
    MIROVA_DATA_ROW(DRVideoConfig, "VideoConfig", MIROVA_DRVIDEOCONFIG_COLUMNS)
};

}  // namespace Mirova

// Every row type of the game, and a walk over the 22 loaded tables in request order.
#pragma once

#include <array>
#include <string_view>

#include "data/rows/DRAIDecision.h"
#include "data/rows/DRAdModule.h"
#include "data/rows/DRAttributes.h"
#include "data/rows/DRBody.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRDressRoomClothes.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "data/rows/DRFakeUserName.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DRItem.h"
#include "data/rows/DROlympicConfig.h"
#include "data/rows/DRPath.h"
#include "data/rows/DRRewardRnd.h"
#include "data/rows/DRScene.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRSound.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "data/rows/DRTitle.h"
#include "data/rows/DRUIForm.h"
#include "data/rows/DRUnlockSequence.h"
#include "data/rows/DRUnlockSilently.h"
#include "data/rows/DRVideoConfig.h"

namespace Mirova
{

// Calls visit.template operator()<Row>() for each loaded table's row type, in the order
// the preload requests them.
template <class Visitor>
void ForEachTableRowType(Visitor&& visit)
{
    // The row type travels only as a template argument, so the visitor needs a templated call
    // operator without parameters. The calls run one after another, so a visitor that collects
    // into a list gets the tables in this order.
    visit.template operator()<DRScene>();
    visit.template operator()<DRUIForm>();
    visit.template operator()<DRSound>();
    visit.template operator()<DRItem>();
    visit.template operator()<DRShop>();
    // Registration uses the class name as text, so this call is what lets a table called "Theme"
    // be found as "DRTheme".
    visit.template operator()<DRTheme>();
    visit.template operator()<DRBodyParts>();
    visit.template operator()<DRUnlockSequence>();
    visit.template operator()<DRRewardRnd>();
    visit.template operator()<DRTitle>();
    visit.template operator()<DRFakeUserName>();
    visit.template operator()<DRUnlockSilently>();
    visit.template operator()<DRBody>();
    // A row type of its own, not a variant: "ThemeNames" has no underscore, so the loader looks
    // for "DRThemeNames", whereas "Theme_X" would load DRTheme under the variant "X".
    visit.template operator()<DRThemeNames>();
    visit.template operator()<DRGameProp>();
    visit.template operator()<DRAttributes>();
    visit.template operator()<DRAIDecision>();
    visit.template operator()<DRAdModule>();
    visit.template operator()<DROlympicConfig>();
    visit.template operator()<DRDressingRoomObjects>();
    // The spelling differs from the previous type, "DressRoom" against "DressingRoom", and table
    // names must follow it exactly.
    visit.template operator()<DRDressRoomClothes>();
    // DRPath is included above but has no call here, so this walk does not reach it.
    visit.template operator()<DRVideoConfig>();
}

}  // namespace Mirova

/*
 * Looks a test up in a fixed table, triggers it at the publisher's service if this run has not
 * done so yet, and turns the service's text answer into a group number. The bits of abInitState
 * carry what has been triggered from one read to the next.
 */
#include "ads/ABTestManager.h"

#include <charconv>

#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"

namespace Mirova
{

void ABTestManager::InitAB()
{
    abMap.clear();
    abInitState = 0;
    const ABData tests[] = {
        {2, "DIV_DIVERSION_ENTRANCE", "div_diversion_entrance"},
        {4, "DIV_OLYMPIC_TYPE", "div_olympic_type"},
        {8, "DIV_DRESSING_ROOM", "div_dressing_room"},
        {64, "DIV_AD_OPTIMIZE", "div_ad_optimize"},
        {128, "DIV_SPEEDER", "div_speeder"},
        {256, "DIV_DRESSROOM_BACK", "div_dressroom_back"},
    };
    for (const ABData& test : tests)
        abMap.emplace(test.diversion, test);
}

int ABTestManager::GetValue(std::string_view diversion)
{
    const auto it = abMap.find(diversion);
    if (it == abMap.end())
        return 0;
    const ABData& test = it->second;
    Tarnel::ABTest& service = Tarnel::Tarnel::abTest();
    // Each test needs a bit of its own: after tests 2 and 64 the mask is 66, and 66 & 4 is 0, so
    // test 4 still triggers.
    if ((abInitState & test.div_bit) == 0)
    {
        service.triggerDiversion(test.diversion);
        abInitState |= test.div_bit;
    }
    const std::string text = service.GetParamStringValue(test.paramname1, "0");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end refuses trailing characters: "2x" gives 0, not 2.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
    {
        Engine::Log::Warning("ABTestManager: the group of " + test.diversion + " is not a whole number ('" +
                             text.substr(0, 40) + "'); group 0 is used.");
        return 0;
    }
    return value;
}

}  // namespace Mirova

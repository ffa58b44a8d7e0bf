/*
 * Passes one host message to the scene's BridgeHelper and reports the helper's state, turning a
 * missing helper or a refused method into an error text.
 */
#include "console/ConsoleBridge.h"

#include "analytics/BridgeHelper.h"

namespace Mirova::ConsoleBridge
{

bool Deliver(const std::string& method, const std::string& text, nlohmann::json& result, std::string& error)
{
    BridgeHelper* helper = BridgeHelper::Instance;
    if (!helper)
    {
        error = "no BridgeHelper in the scene";
        return false;
    }
    if (!helper->Deliver(method, text))
    {
        error =
            "unknown message '" + method + "' (showRedeemEntrance, RecordMediaSource TEXT, HandlePush TYPE)";
        return false;
    }
    // Read after Deliver(), so the answer already shows what the message changed.
    result = {{"method", method},
              {"pushType", helper->GetPushType()},
              {"nonOrganic", BridgeHelper::isNonOrganic()},
              {"stillLoading", helper->IsStillLoading()}};
    return true;
}

}  // namespace Mirova::ConsoleBridge

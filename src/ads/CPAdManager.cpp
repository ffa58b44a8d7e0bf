#include "ads/CPAdManager.h"

#include "platform/engine/Log.h"

namespace Mirova
{

void CPAdManager::Init() {}

void CPAdManager::showInterstitialAD(std::string_view placement, InterstitialValType valType,
                                     const std::function<void(bool)>& close)
{
    ++InterstitialRequests;
    LastInterstitialPlacement = std::string(placement);
    LastInterstitialValType = valType;
    Engine::Log::Info("CPAdManager: interstitial " + LastInterstitialPlacement + " requested (no ad service; not shown).");
    if (close)
        close(false);
}

}  // namespace Mirova

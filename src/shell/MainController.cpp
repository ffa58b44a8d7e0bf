/*
 * Forwards start-up, end of frame and pause to the static managers that do the work.
 */
#include "shell/MainController.h"

#include "ads/ABTestManager.h"
#include "analytics/TLog.h"
#include "media/WebImageManager.h"

namespace Mirova
{

namespace
{
constexpr int kWebImageActionLimit = 8;
}

void MainController::Init()
{
    WebImageManager::Init(kWebImageActionLimit);
    ABTestManager::InitAB();
    TLog::InitTlog();
}

void MainController::OnEndOfFrame()
{
    WebImageManager::OnEndOfFrame();
}

void MainController::OnApplicationPause(bool pauseStatus)
{
    // Resuming needs nothing; the save happens on pause because a backgrounded app may be ended
    // without notice.
    if (pauseStatus)
        WebImageManager::SaveCachedImages();
}

}  // namespace Mirova

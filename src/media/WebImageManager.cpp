#include "media/WebImageManager.h"

namespace Mirova
{

void WebImageManager::Init(int actionLimit)
{
    ActionLimit = actionLimit;
}

void WebImageManager::OnEndOfFrame() {}

void WebImageManager::SaveCachedImages() {}

}  // namespace Mirova

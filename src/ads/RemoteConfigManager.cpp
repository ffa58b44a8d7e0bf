#include "ads/RemoteConfigManager.h"

namespace Mirova
{

void RemoteConfigManager::Init() {}

}  // namespace Mirova

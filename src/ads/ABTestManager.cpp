#include "ads/ABTestManager.h"

namespace Mirova
{

void ABTestManager::InitAB() {}

}  // namespace Mirova

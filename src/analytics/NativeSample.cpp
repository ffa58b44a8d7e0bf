#include "analytics/NativeSample.h"

namespace Mirova
{

void NativeSample::recordIfNotificationIsOn() {}

}  // namespace Mirova

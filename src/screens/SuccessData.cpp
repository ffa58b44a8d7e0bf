// SuccessData: taken from the reference pool, shared with the dialog, cleared on release.
#include "screens/SuccessData.h"

#include "ui/UIExtension.h"

namespace Mirova
{

std::shared_ptr<SuccessData> SuccessData::Create(float coin, int claim, bool needUnlock, int lastUnlockTimes)
{
    SuccessData* data = Framework::ReferencePool::Acquire<SuccessData>();
    data->CurrencyCount = coin;
    data->ClaimItemId = claim;
    data->NeedUnlock = needUnlock;
    data->LastUnlockTimes = lastUnlockTimes;
    return UIExtension::SharePooled(data);
}

void SuccessData::Clear()
{
    CurrencyCount = 0;
    ClaimItemId = -1;
    NeedUnlock = false;
    LastUnlockTimes = 0;
}

}  // namespace Mirova

// SuccessData: the user data of the success dialog — the level's coin reward and the clothes
// unlock it shows (the item, whether its progress moved with this level, the count before).
// A record of the framework's reference pool.
#pragma once

#include <memory>

#include "platform/framework/ReferencePool.h"

namespace Mirova
{

// The dialog shares the record while it is open and returns it to its pool when it closes
// (UIExtension::SharePooled), so nothing may keep a pointer to it afterwards.
struct SuccessData final : Framework::IReference
{
    float CurrencyCount = 0;  // the coin reward
    int ClaimItemId = -1;     // the item whose unlock progress is shown; -1 none
    bool NeedUnlock = false;  // the unlock progress moved with this level
    int LastUnlockTimes = 0;  // the progress count before it moved

    static std::shared_ptr<SuccessData> Create(float coin, int claim, bool needUnlock, int lastUnlockTimes);

    void Clear() override;
};

}  // namespace Mirova

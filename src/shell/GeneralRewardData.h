// GeneralRewardData: the user data of the general one-item reward dialog (item, count, callbacks,
// mask flag, put-in flag). A record of the framework's reference pool.
#pragma once

#include <functional>
#include <memory>

#include "platform/framework/ReferencePool.h"

namespace Mirova
{

// The dialog owns the record while it is open and returns it with Release when it closes, so
// nothing may keep a pointer to it afterwards. A record dropped without Release is simply freed.
struct GeneralRewardData final : Framework::IReference
{
    int ItemId = 0;
    int Count = 0;
    std::function<void()> ClickAction;  // may be empty
    std::function<void()> CloseAction;  // may be empty
    bool ShowMask = false;
    bool PutIn = true;  // the item is added to the inventory when the dialog closes

    static std::unique_ptr<GeneralRewardData> Create(int itemId, int count, bool putIn,
                                                     std::function<void()> click, std::function<void()> close,
                                                     bool showMask);
    static void Release(std::unique_ptr<GeneralRewardData> data);

    // Back to a fresh record: zero id and count, no callbacks, no mask, put in.
    void Clear() override;
};

}  // namespace Mirova

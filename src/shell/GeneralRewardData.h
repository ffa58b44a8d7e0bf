// GeneralRewardData: the user data of the general one-item reward dialog (item, count, callbacks,
// mask flag, put-in flag). A pooled record (the pool lives in the .cpp); standard library only.
#pragma once

#include <functional>
#include <memory>

namespace Mirova
{

// The dialog owns the record while it is open and returns it with Release when it closes, so
// nothing may keep a pointer to it afterwards.
struct GeneralRewardData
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

    // Zeroes id and count and drops both callbacks.
    void Clear();
};

}  // namespace Mirova

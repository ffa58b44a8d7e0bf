// GeneralRewardData: creation from the reference pool and clearing on release.
#include "shell/GeneralRewardData.h"

#include <utility>

namespace Mirova
{

std::unique_ptr<GeneralRewardData> GeneralRewardData::Create(int itemId, int count, bool putIn,
                                                             std::function<void()> click,
                                                             std::function<void()> close, bool showMask)
{
    // Every field is assigned below, so nothing from a record's earlier use can show through.
    std::unique_ptr<GeneralRewardData> data(Framework::ReferencePool::Acquire<GeneralRewardData>());
    data->ItemId = itemId;
    data->Count = count;
    data->PutIn = putIn;
    data->ClickAction = std::move(click);
    data->CloseAction = std::move(close);
    data->ShowMask = showMask;
    return data;
}

// Accepts null and does nothing then. Otherwise the unique_ptr gives up ownership as the pool
// takes the record, so it is not deleted here as well.
void GeneralRewardData::Release(std::unique_ptr<GeneralRewardData> data)
{
    if (data)
        Framework::ReferencePool::Release(data.release());
}

void GeneralRewardData::Clear()
{
    ItemId = 0;
    Count = 0;
    // Emptying the callbacks also destroys what they captured, so an idle record keeps no objects
    // alive.
    ClickAction = nullptr;
    CloseAction = nullptr;
    ShowMask = false;
    PutIn = true;
}

}  // namespace Mirova

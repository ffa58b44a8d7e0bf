// GeneralRewardData: creation from the pool and clearing on release.
#include "shell/GeneralRewardData.h"

#include <utility>

#include "shell/RecordPool.h"

namespace Mirova
{

std::unique_ptr<GeneralRewardData> GeneralRewardData::Create(int itemId, int count, bool putIn,
                                                             std::function<void()> click,
                                                             std::function<void()> close, bool showMask)
{
    std::unique_ptr<GeneralRewardData> data = RecordPool<GeneralRewardData>().Get();
    data->ItemId = itemId;
    data->Count = count;
    data->PutIn = putIn;
    data->ClickAction = std::move(click);
    data->CloseAction = std::move(close);
    data->ShowMask = showMask;
    return data;
}

void GeneralRewardData::Release(std::unique_ptr<GeneralRewardData> data)
{
    RecordPool<GeneralRewardData>().Release(std::move(data));
}

void GeneralRewardData::Clear()
{
    ItemId = 0;
    Count = 0;
    ClickAction = nullptr;
    CloseAction = nullptr;
}

}  // namespace Mirova

// LuckyData: taken from the reference pool, shared with the theme spin, cleared on release.
#include "rewards/LuckyData.h"

#include "ui/UIExtension.h"

namespace Mirova
{

std::shared_ptr<LuckyData> LuckyData::Create(CloseEvent closeEvent)
{
    LuckyData* data = Framework::ReferencePool::Acquire<LuckyData>();
    data->m_CloselEvent = std::move(closeEvent);
    return UIExtension::SharePooled(data);
}

void LuckyData::Clear()
{
    m_CloselEvent = nullptr;
}

}  // namespace Mirova

// CommonDialogData: filling from the reference pool and clearing.
#include "ui/CommonDialogData.h"

#include <utility>

#include "ui/UIExtension.h"

namespace Mirova
{

std::shared_ptr<CommonDialogData> CommonDialogData::Create(std::string context, std::string confirm,
                                                           Event confirmEvent, std::string cancel,
                                                           Event cancelEvent)
{
    auto data = UIExtension::SharePooled(Framework::ReferencePool::Acquire<CommonDialogData>());
    // All five fields are assigned, so nothing from a record's earlier use can show through. The
    // parameters are taken by value and moved on.
    data->m_Context = std::move(context);
    data->m_Confirm = std::move(confirm);
    data->m_ConfirmEvent = std::move(confirmEvent);
    data->m_Cancel = std::move(cancel);
    data->m_CancelEvent = std::move(cancelEvent);
    return data;
}

void CommonDialogData::Clear()
{
    m_Context.clear();
    m_Confirm.clear();
    m_Cancel.clear();
    // Dropping the callbacks also releases whatever they captured; otherwise an idle record would
    // keep those objects alive.
    m_ConfirmEvent = nullptr;
    m_CancelEvent = nullptr;
}

}  // namespace Mirova

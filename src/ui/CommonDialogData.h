// CommonDialogData: the user data of UICommonDialog — a message, the two button captions and
// the two answer callbacks (either may be absent). A record of the framework's reference pool.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/framework/ReferencePool.h"

namespace Mirova
{

class CommonDialogData final : public Framework::IReference
{
public:
    using Event = std::function<void()>;

    // Takes a record from the reference pool and fills it. The record goes back to the pool when
    // the last copy of the answer is dropped, so hand the shared pointer itself to the dialog as
    // its user data and keep no raw pointer to it.
    static std::shared_ptr<CommonDialogData> Create(std::string context, std::string confirm,
                                                    Event confirmEvent, std::string cancel,
                                                    Event cancelEvent);

    const std::string& Context() const { return m_Context; }
    const std::string& Confirm() const { return m_Confirm; }
    const std::string& Cancel() const { return m_Cancel; }
    const Event& ConfirmEvent() const { return m_ConfirmEvent; }
    const Event& CancelEvent() const { return m_CancelEvent; }

    // Empties all five fields.
    void Clear() override;

private:
    std::string m_Context;
    std::string m_Confirm;
    std::string m_Cancel;
    Event m_ConfirmEvent;
    Event m_CancelEvent;
};

}  // namespace Mirova

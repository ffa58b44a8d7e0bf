// MessageManager: one-call shortcut that opens the general reward dialog with a won item.
// Builds the dialog's GeneralRewardData and hands it to the form opener installed by the UI.
#pragma once

#include <functional>
#include <memory>

#include "shell/Enums.h"
#include "shell/GeneralRewardData.h"
#include "util/Singleton.h"

namespace Mirova
{

class MessageManager : public Singleton<MessageManager>
{
public:
    // Opens `formType` with `data` as user data; the opened form returns the data to its pool on
    // close. Installed by the form service.
    using FormOpener = std::function<void(UIFormType formType, std::unique_ptr<GeneralRewardData> data)>;

    MessageManager() = default;

    void SetFormOpener(FormOpener opener) { m_FormOpener = std::move(opener); }
    bool HasFormOpener() const { return static_cast<bool>(m_FormOpener); }

    // Opens UIFormType::GeneralReward for `count` of `itemId`. Without an installed opener the
    // request is logged and dropped (neither callback runs).
    void GeneralRewardDialog(int itemId, int count, bool putin, std::function<void()> click,
                             std::function<void()> close, bool show);

private:
    FormOpener m_FormOpener;
};

}  // namespace Mirova

// MessageManager: builds the general reward record and passes it to the form opener.
#include "shell/MessageManager.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Mirova
{

void MessageManager::GeneralRewardDialog(int itemId, int count, bool putin, std::function<void()> click,
                                         std::function<void()> close, bool show)
{
    // Built before the opener is checked, so both paths below own a record and must pass it on.
    auto data = GeneralRewardData::Create(itemId, count, putin, std::move(click), std::move(close), show);
    if (!m_FormOpener)
    {
        Engine::Log::Warning(fmt::format(
            "MessageManager: no form opener installed; the reward dialog for item {0} x{1} was not opened.",
            itemId, count));
        // Goes back to the pool by hand, since no form will open to return it.
        GeneralRewardData::Release(std::move(data));
        return;
    }
    // Ownership moves to the opener; data is null afterwards.
    m_FormOpener(UIFormType::GeneralReward, std::move(data));
}

}  // namespace Mirova

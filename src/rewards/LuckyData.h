// LuckyData: the user data of the theme spin (LuckSpinUI): what to call when the form closes,
// told whether the level is played with the double-heart bonus. A record of the framework's
// reference pool; the form shares it while open and the last copy returns it to the pool.
#pragma once

#include <functional>
#include <memory>

#include "platform/framework/ReferencePool.h"

namespace Mirova
{

struct LuckyData final : Framework::IReference
{
    using CloseEvent = std::function<void(bool isDoubleHeart)>;

    CloseEvent m_CloselEvent;
    const CloseEvent& CloselEvent() const { return m_CloselEvent; }

    static std::shared_ptr<LuckyData> Create(CloseEvent closeEvent);

    void Clear() override;
};

}  // namespace Mirova

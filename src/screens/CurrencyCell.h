// CurrencyCell: one currency count in a layout (coins or cash) that follows the player's purse.
// It shows the value when it starts and listens to CurrencyChange (203) until it is destroyed:
// coins count from the event's {before, after} to the new value over CountSeconds; cash is shown
// at once. Depends on the event bus, the user proxy and the UI text.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/EventEntity.h"

namespace Engine
{
class Text;
class Tween;
}  // namespace Engine

namespace Mirova
{

class CurrencyCell final : public Engine::Component
{
    MIROVA_COMPONENT(CurrencyCell)

public:
    static constexpr int TypeCoin = 1;
    static constexpr int TypeCash = 3;
    static constexpr float CountSeconds = 0.3f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // What 203 does to the cell; `args` as the event carries them.
    void OnCurrencyChange(const EventArgs& args);
    // The purse's value now, without counting.
    void ShowCurrent();

    int m_type = TypeCoin;
    Engine::Ref<Engine::Text> m_currenty;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCoinText(int coins);
    void StopCount();

    EventDelegate m_Listener;
    std::shared_ptr<Engine::Tween> m_Count;
};

}  // namespace Mirova

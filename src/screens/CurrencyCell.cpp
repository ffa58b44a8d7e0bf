// CurrencyCell: the shown value and its count-up.
#include "screens/CurrencyCell.h"

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Text.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

void CurrencyCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_type", m_type);
    v.Field("m_currenty", m_currenty);
}

void CurrencyCell::Start()
{
    ShowCurrent();
    // m_Listener doubles as the subscribed flag, so a second Start adds no second listener.
    if (!m_Listener)
    {
        m_Listener = EventDelegate(
            [self = Engine::Ref<CurrencyCell>(this)](const EventArgs& args)
            {
                if (CurrencyCell* cell = self.Get())
                    cell->OnCurrencyChange(args);
            });
        EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange, m_Listener);
    }
}

void CurrencyCell::OnDestroy()
{
    // The count ends before the cell goes, and clearing m_Listener below marks the cell as
    // unsubscribed.
    StopCount();
    if (m_Listener)
        EventManager::Instance().RemoveEventListener(Constant::Event::CurrencyChange, m_Listener);
    m_Listener = nullptr;
}

void CurrencyCell::ShowCurrent()
{
    const UserProxy* user = ProxyManager::UserProxy();
    Engine::Text* text = m_currenty.Get();
    if (!text || !user)
        return;
    // Cash gets two decimals, so 3.5 shows as 3.50. A type that is neither cash nor coins leaves
    // the text as it is.
    if (m_type == TypeCash)
        text->SetText(fmt::format("{0:.2f}", user->Cash()));
    else if (m_type == TypeCoin)
        SetCoinText(user->Coin());
}

void CurrencyCell::OnCurrencyChange(const EventArgs& args)
{
    if (m_type == TypeCash)
    {
        ShowCurrent();
        return;
    }
    if (m_type != TypeCoin)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing, so an event
    // without a vector of ints falls through to the plain refresh.
    const auto* pair = args.empty() ? nullptr : std::any_cast<std::vector<int>>(&args[0]);
    if (!pair || pair->size() < 2)
    {
        // A cash change (its argument is the int 3) or a bare notification.
        StopCount();
        ShowCurrent();
        return;
    }
    // A count still running would keep overwriting the text with values of the earlier change.
    StopCount();
    const int before = (*pair)[0];
    const int after = (*pair)[1];
    // The old value is shown at once, before the first tween step. For {120, 150} the cell shows
    // 120, then counts up to 150 in 0.3 s; a smaller second value counts down the same way.
    SetCoinText(before);
    m_Count =
        Engine::Tweens::Value(*this, static_cast<float>(before), static_cast<float>(after), CountSeconds,
                              [self = Engine::Ref<CurrencyCell>(this)](float value)
                              {
                                  // Rounds to the nearest coin, so 134.6 shows as 135 where a bare
                                  // cast would show 134.
                                  if (CurrencyCell* cell = self.Get())
                                      cell->SetCoinText(static_cast<int>(std::lround(value)));
                              });
}

void CurrencyCell::SetCoinText(int coins)
{
    if (Engine::Text* text = m_currenty.Get())
        text->SetText(std::to_string(coins));
}

void CurrencyCell::StopCount()
{
    if (m_Count)
        m_Count->Kill();
    m_Count.reset();
}

}  // namespace Mirova

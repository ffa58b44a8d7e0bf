// CurrencyGroup: the sub-panel (InnerForm) that holds a form's currency cells in one horizontal
// row (`CoinGroup`). While its form is open it listens to CurrencyChange (203) and lays the row
// out again on open and on every change, since a count that grows a digit widens its cell.
// Depends on InnerForm, the event bus and the UI layout.
#pragma once

#include "platform/engine/Object.h"
#include "shell/EventEntity.h"
#include "ui/InnerForm.h"

namespace Engine
{
class RectTransform;
}

namespace Mirova
{

class CurrencyGroup final : public InnerForm
{
    MIROVA_COMPONENT(CurrencyGroup)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    // Every rectangle below CoinGroup laid out again, and the canvases brought up to date.
    void RebuildLayout();
    bool IsListening() const { return static_cast<bool>(m_Listener); }

    Engine::Ref<Engine::RectTransform> CoinGroup;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    EventDelegate m_Listener;
};

}  // namespace Mirova

// AttributeUI: the attribute panel of the main form's start screen, an inner form holding the
// three AttributeButtons. While its form is open it refreshes them whenever the coins change
// (event 203), so each shows coins or an ad as the player's purse allows. Depends on InnerForm,
// AttributeButton and the event bus.
//
// Template fields: attributeButtons (the buttons, in order).
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "shell/EventEntity.h"
#include "ui/InnerForm.h"

namespace Mirova
{

class AttributeButton;

class AttributeUI final : public InnerForm
{
    MIROVA_COMPONENT(AttributeUI)

public:
    AttributeUI();
    ~AttributeUI() override;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

    void RefreshGroup();

    std::vector<Engine::Ref<AttributeButton>> attributeButtons;

private:
    void StopListening();
    void OnCurrencyChange(const EventArgs& args);

    EventDelegate m_OnCurrencyChange;
    bool m_Listening = false;
};

}  // namespace Mirova

/*
 * Keeps a panel of attribute buttons in step with the player's currency while the panel is open.
 * Opening subscribes to the currency event and refreshes once, later events refresh again, and
 * closing or destruction unsubscribes. m_Listening guards both ends, so repeated opens or closes
 * leave at most one subscription.
 */
#include "screens/AttributeUI.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "screens/AttributeButton.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"

namespace Mirova
{

AttributeUI::AttributeUI() = default;

AttributeUI::~AttributeUI()
{
    // Covers destruction without a close; after a normal close it does nothing.
    StopListening();
}

void AttributeUI::VisitFields(Engine::FieldVisitor& v)
{
    InnerForm::VisitFields(v);
    v.Field("attributeButtons", attributeButtons);
}

void AttributeUI::OnOpen(const UserData& userData)
{
    InnerForm::OnOpen(userData);
    // A second open keeps the delegate that was registered, because removal passes the same one.
    if (!m_Listening)
    {
        m_OnCurrencyChange = EventDelegate::Bind(this, &AttributeUI::OnCurrencyChange);
        EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange, m_OnCurrencyChange);
        m_Listening = true;
    }
    RefreshGroup();
}

void AttributeUI::OnClose(const UserData& userData)
{
    InnerForm::OnClose(userData);
    StopListening();
}

void AttributeUI::StopListening()
{
    if (!m_Listening)
        return;
    m_Listening = false;
    EventManager::Instance().RemoveEventListener(Constant::Event::CurrencyChange, m_OnCurrencyChange);
}

void AttributeUI::OnCurrencyChange(const EventArgs& /*args*/)
{
    RefreshGroup();
}

void AttributeUI::RefreshGroup()
{
    for (const Engine::Ref<AttributeButton>& ref : attributeButtons)
        if (AttributeButton* button = ref.Get())
            button->RefreshUI();
}

}  // namespace Mirova

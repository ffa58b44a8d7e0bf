// UICommonDialog: showing the data and answering.
#include "ui/UICommonDialog.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/CommonDialogData.h"

namespace Mirova
{

UICommonDialog::UICommonDialog()
{
    RegisterClick("OnConfirm", [this] { OnConfirm(); });
    RegisterClick("OnCancel", [this] { OnCancel(); });
}

void UICommonDialog::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_ContextText", m_ContextText);
    v.Field("m_ConfirmText", m_ConfirmText);
    v.Field("m_CancelText", m_CancelText);
    v.Field("m_ConfirmGo", m_ConfirmGo);
    v.Field("m_CancelGo", m_CancelGo);
}

void UICommonDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for user data of another type instead of throwing.
    // The test below also catches a shared_ptr that holds nothing.
    const auto* data = std::any_cast<std::shared_ptr<CommonDialogData>>(&userData);
    if (!data || !*data)
    {
        m_DialogData.reset();
        Close();
        return;
    }
    m_DialogData = *data;
    if (Engine::Text* text = m_ContextText.Get())
        text->SetText(m_DialogData->Context());
    if (Engine::Text* text = m_ConfirmText.Get())
        text->SetText(m_DialogData->Confirm());
    if (Engine::SceneObject* confirm = m_ConfirmGo.Get())
        confirm->SetActive(true);
    const bool canCancel = static_cast<bool>(m_DialogData->CancelEvent());
    // Set both ways on each open, so a button hidden for one dialog comes back for the next that
    // can be cancelled.
    if (Engine::SceneObject* cancel = m_CancelGo.Get())
        cancel->SetActive(canCancel);
    if (Engine::Text* text = m_CancelText.Get(); text && canCancel)
        text->SetText(m_DialogData->Cancel());
}

void UICommonDialog::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Dropping our copy lets the record go back to its pool.
    m_DialogData.reset();
}

void UICommonDialog::OnConfirm()
{
    Answer(true);
}
void UICommonDialog::OnCancel()
{
    Answer(false);
}

void UICommonDialog::Answer(bool confirm)
{
    // OnClose drops m_DialogData, so this copy keeps the record alive through the callback and the
    // close, until Clear below.
    std::shared_ptr<CommonDialogData> data = m_DialogData;
    if (data)
    {
        // This is a reference into the record, not a copy, so the record must not be cleared while
        // the callback runs.
        const CommonDialogData::Event& event = confirm ? data->ConfirmEvent() : data->CancelEvent();
        if (event)
            event();
    }
    // Reached without data or callback too, so a button press closes the dialog in either case.
    Close();
    if (data)
        data->Clear();
}

}  // namespace Mirova

// CurrencyGroup: listening while open and the row's layout.
#include "screens/CurrencyGroup.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"

namespace Mirova
{

void CurrencyGroup::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("CoinGroup", CoinGroup);
}

void CurrencyGroup::OnOpen(const UserData& userData)
{
    InnerForm::OnOpen(userData);
    // Off and on: the cells below start (and show the purse) before the first layout.
    Engine::SceneObject& self = GetSceneObject();
    // Remembered so that a group that was switched off itself stays off after the toggle.
    const bool active = self.IsActiveSelf();
    self.SetActive(false);
    self.SetActive(active);
    // Reopening without a close keeps the one listener. It holds a Ref and checks it on each
    // event, so a group that is gone is not touched.
    if (!m_Listener)
    {
        m_Listener = EventDelegate(
            [me = Engine::Ref<CurrencyGroup>(this)](const EventArgs&)
            {
                if (CurrencyGroup* group = me.Get())
                    group->RebuildLayout();
            });
        EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange, m_Listener);
    }
    // The event covers only later changes, so the first layout is done here, after the cells have
    // their text.
    RebuildLayout();
}

void CurrencyGroup::OnClose(const UserData& userData)
{
    StopListening();
    InnerForm::OnClose(userData);
}

void CurrencyGroup::OnDestroy()
{
    // Covers a group destroyed while its form is open. After a normal close m_Listener is already
    // null and nothing is removed twice.
    StopListening();
}

void CurrencyGroup::StopListening()
{
    if (m_Listener)
        EventManager::Instance().RemoveEventListener(Constant::Event::CurrencyChange, m_Listener);
    m_Listener = nullptr;
}

void CurrencyGroup::RebuildLayout()
{
    Engine::RectTransform* row = CoinGroup.Get();
    // Without a row the world-wide pass below is skipped too.
    if (!row)
        return;
    Engine::UILayout::ForceRebuild(row->GetSceneObject());
    Engine::UILayout::RebuildAll(GetWorld());
}

}  // namespace Mirova

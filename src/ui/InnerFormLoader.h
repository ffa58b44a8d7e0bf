// InnerFormLoader: a placeholder in a form template that loads the sub-panel template
// `innerformId` beneath itself when it wakes (so before the form's OnInit, which picks the
// sub-panel up). The sub-panel's root must carry an InnerForm. Depends on InnerForm and
// UIExtension's synchronous loads by asset id.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Mirova
{

class InnerForm;

class InnerFormLoader final : public Engine::Component
{
    MIROVA_COMPONENT(InnerFormLoader)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Once: does nothing after a success. A missing template, or one without an InnerForm on
    // its root, is logged and leaves Loaded false and no sub-panel.
    void LoadInnerForm();

    int innerformId = 0;
    InnerForm* GetInnerForm() const { return m_InnerForm.Get(); }
    bool Loaded() const { return m_Loaded; }

protected:
    void Awake() override { LoadInnerForm(); }

private:
    Engine::Ref<InnerForm> m_InnerForm;
    bool m_Loaded = false;
};

}  // namespace Mirova

// DressRoomManager: the manager of the dressing-room scene. Only its presence (the static
// Instance), the hand-over of the dressing-room form and the clear-up exist yet; the room itself
// arrives with the dressing-room work.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Mirova
{

class GuiForm;

class DressRoomManager final : public Engine::Component
{
    MIROVA_COMPONENT(DressRoomManager)

public:
    static DressRoomManager* Instance() { return s_Instance.Get(); }
    static void ClearInstance() { s_Instance.Reset(); }

    // The dressing-room form, handed over by the dressing-room procedure when it opens.
    void SetDressingRoomUI(GuiForm* form) { m_Form = form; }
    GuiForm* DressingRoomUI() const { return m_Form; }
    // When the procedure is left: forgets the form.
    void Clear() { m_Form = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::Ref<DressRoomManager> s_Instance;
    GuiForm* m_Form = nullptr;
};

}  // namespace Mirova

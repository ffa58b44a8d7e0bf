// PlayerManager: the level controller of the catwalk scene. Only its presence (the static
// Instance) and the hand-over of the main form exist yet; the level itself arrives with the
// level work.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Mirova
{

class GuiForm;

class PlayerManager final : public Engine::Component
{
    MIROVA_COMPONENT(PlayerManager)

public:
    // The controller of the current catwalk scene, or null.
    static PlayerManager* Instance() { return s_Instance.Get(); }
    static void ClearInstance() { s_Instance.Reset(); }

    // The catwalk scene's main form, handed over by the catwalk procedure when it opens.
    void SetMainForm(GuiForm* form) { m_MainForm = form; }
    GuiForm* MainForm() const { return m_MainForm; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::Ref<PlayerManager> s_Instance;
    GuiForm* m_MainForm = nullptr;
};

}  // namespace Mirova

// LoadingUI: the loading spinner form (LoadingUI, 10010, group Loading: above every other form).
// Once started it turns `loading` by -360 degrees about its axis every 5 s, linearly, for ever;
// it takes no taps, so a spinner nobody dismisses never locks the game. Depends on GuiForm and
// the engine's tweens.
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class RectTransform;
}

namespace Mirova
{

class LoadingUI final : public GuiForm
{
    MIROVA_COMPONENT(LoadingUI)

public:
    static constexpr float TurnSeconds = 5;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Start() override;

    Engine::RectTransform* GetLoading() const { return loading.Get(); }

private:
    Engine::Ref<Engine::RectTransform> loading;
};

}  // namespace Mirova

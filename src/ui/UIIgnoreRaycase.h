// UIIgnoreRaycase: lets touches through this element to the scene's touch input. When it starts,
// every UI graphic under it (inactive ones too) and its own are listed in `maskableGraphics` and
// their objects added to EasyInput's ignore list; they are taken off again when it is destroyed.
// Depends on EasyInput and the engine's Graphic.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Graphic;
}

namespace Mirova
{

class UIIgnoreRaycase final : public Engine::Component
{
    MIROVA_COMPONENT(UIIgnoreRaycase)

public:
    const std::vector<Engine::Ref<Engine::Graphic>>& GetMaskableGraphics() const { return maskableGraphics; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Engine::Graphic>> maskableGraphics;
};

}  // namespace Mirova

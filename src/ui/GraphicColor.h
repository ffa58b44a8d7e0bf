// GraphicColor: colours a whole element at once. When it wakes it notes the UI graphics under
// it that are active then (its own included); SetAllColor colours each of them still alive.
// Depends on the engine's Graphic.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Graphic;
}

namespace Mirova
{

class GraphicColor final : public Engine::Component
{
    MIROVA_COMPONENT(GraphicColor)

public:
    void SetAllColor(Engine::Color color);
    const std::vector<Engine::Ref<Engine::Graphic>>& GetGraphics() const { return graphics; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Graphic>> graphics;
};

}  // namespace Mirova

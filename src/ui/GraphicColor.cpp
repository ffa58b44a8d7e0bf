/*
 * Snapshots the graphics below the object once, in Awake, and recolours from that list later,
 * skipping entries whose Ref has gone empty since.
 */
#include "ui/GraphicColor.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Mirova
{

void GraphicColor::Awake()
{
    std::vector<Engine::Graphic*> found;
    GetSceneObject().GetComponentsInChildren(found);
    graphics.assign(found.begin(), found.end());
}

void GraphicColor::SetAllColor(Engine::Color color)
{
    for (const Engine::Ref<Engine::Graphic>& graphic : graphics)
        if (Engine::Graphic* g = graphic.Get())
            g->SetColor(color);
}

}  // namespace Mirova

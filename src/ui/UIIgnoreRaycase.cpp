#include "ui/UIIgnoreRaycase.h"

#include "gameplay/EasyInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Mirova
{

void UIIgnoreRaycase::Start()
{
    std::vector<Engine::Graphic*> graphics;
    GetSceneObject().GetComponentsInChildren(graphics, true);
    EasyInput* input = EasyInput::Instance();
    maskableGraphics.clear();
    for (Engine::Graphic* graphic : graphics)
    {
        maskableGraphics.emplace_back(graphic);
        if (input)
            input->AddIgnoreUI(&graphic->GetSceneObject());
    }
}

void UIIgnoreRaycase::OnDestroy()
{
    // At the end of a run the touch input may be gone already: nothing is left to take off.
    if (!EasyInput::HasInstance())
        return;
    EasyInput* input = EasyInput::Instance();
    for (const Engine::Ref<Engine::Graphic>& graphic : maskableGraphics)
        if (input && graphic)
            input->RemoveIgnoreUI(&graphic->GetSceneObject());
}

}  // namespace Mirova

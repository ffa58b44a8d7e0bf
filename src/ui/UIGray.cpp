/*
 * Greys or restores the images under an element, with the isGray field as the state that Awake and
 * SetIsGray both hand to Apply.
 */
#include "ui/UIGray.h"

#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void UIGray::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("isGray", isGray);
}

void UIGray::Awake()
{
    if (isGray)
        Apply();
}

void UIGray::SetIsGray(bool gray)
{
    if (gray == isGray)
        return;
    // Stored first, because Apply reads the field.
    isGray = gray;
    Apply();
}

void UIGray::Apply()
{
    // Collected afresh on each call, so images added since the last change are included.
    std::vector<Engine::Image*> images;
    GetSceneObject().GetComponentsInChildren(images, true);
    for (Engine::Image* image : images)
        image->SetGrey(isGray);
}

}  // namespace Mirova

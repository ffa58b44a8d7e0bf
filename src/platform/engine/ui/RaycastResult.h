// One graphic under a pointer, as the UI raycast answers it. The pointers stay valid until the
// end of the frame (destruction is deferred to then); keep a Ref to hold on longer.
#pragma once

#include "platform/engine/Math.h"

namespace Engine
{

class Graphic;
class SceneObject;

struct RaycastResult
{
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;  // the graphic's object
    int sortingOrder = 0;           // effective sorting order of the graphic's canvas
    int depth = 0;                  // tree order: higher is drawn later, above lower
    Vector2 screenPosition;         // the pointer, in screen pixels

    bool IsValid() const { return object != nullptr; }
};

}  // namespace Engine

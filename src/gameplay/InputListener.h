// InputListener: what EasyInput tells the objects that follow the first touch (the referee
// signs' debug tap, the dressing-room camera, the clothes debug view). Register with
// EasyInput::Register when starting and unregister before going away.
#pragma once

#include "platform/engine/Math.h"

namespace Mirova
{

class InputListener
{
public:
    virtual ~InputListener() = default;

    virtual void OnMouseDown() = 0;
    virtual void OnMouseUp() = 0;
    virtual void OnMouseClick() = 0;
    // The finger's movement of the frame, reversed and scaled (see EasyInput).
    virtual void OnMouseMove(Engine::Vector2 delta) = 0;
};

}  // namespace Mirova

// One registration on the game's event bus: the callback and, for a form-owned listener, the
// owning form. Depends on the engine's Delegate only.
#pragma once

#include <any>
#include <vector>

#include "platform/engine/Delegate.h"

namespace Mirova
{

class GuiForm;

// Every event carries an argument array; events without arguments carry an empty one. Listeners
// std::any_cast the element they expect.
using EventArgs = std::vector<std::any>;
using EventDelegate = Engine::Delegate<void(const EventArgs&)>;

struct EventEntity
{
    EventDelegate func;
    GuiForm* uiGui = nullptr;  // none for a free listener

    // A free request (form none) matches the callback whatever its owner; a form request matches
    // only that form's registration.
    bool Matches(const GuiForm* form, const EventDelegate& callback) const
    {
        return func == callback && (form == nullptr || form == uiGui);
    }
};

}  // namespace Mirova

// InnerForm: base of a sub-panel loaded into a form (InnerFormLoader). The form drives it with
// its own callbacks: OnInit once, OnOpen and OnClose with every open and close, OnRecycle when
// the form's instance goes back to the pool. The base does nothing. Depends on Component.
#pragma once

#include <any>

#include "platform/engine/Component.h"

namespace Mirova
{

class InnerForm : public Engine::Component
{
    MIROVA_COMPONENT(InnerForm)

public:
    using UserData = std::any;

    // The asset id the sub-panel was loaded from.
    int AssetId = 0;

    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnOpen(const UserData& /*userData*/) {}
    virtual void OnClose(const UserData& /*userData*/) {}
    virtual void OnRecycle() {}
};

}  // namespace Mirova

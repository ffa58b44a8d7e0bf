// Base of the framework's service components (notifications, resources, scenes, tables,
// sounds, ...). Each registers itself when it wakes, so the game's entry point can find
// them by type; the start scene holds one of each.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Framework
{

class FrameworkComponent : public Engine::Component
{
public:
    // The registered component of type T, or null.
    template <class T>
    static T* Get()
    {
        for (FrameworkComponent* c : Registered())
            if (T* t = dynamic_cast<T*>(c))
                return t;
        return nullptr;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::vector<FrameworkComponent*>& Registered();
};

}  // namespace Framework

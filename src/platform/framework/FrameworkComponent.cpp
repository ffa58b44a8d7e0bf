/*
 * Keeps the list of service components that Get searches: a component enters it in Awake and
 * leaves it in OnDestroy.
 */
#include "platform/framework/FrameworkComponent.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Framework
{

std::vector<FrameworkComponent*>& FrameworkComponent::Registered()
{
    static std::vector<FrameworkComponent*> registered;
    return registered;
}

void FrameworkComponent::Awake()
{
    auto& registered = Registered();
    // Compares exact types, so components that merely share a base can both register. A refused
    // duplicate stays out of the list, and its later OnDestroy then erases nothing.
    for (FrameworkComponent* c : registered)
        if (typeid(*c) == typeid(*this))
        {
            Engine::Log::Error(std::string("Framework: a second ") + GetTypeName() +
                               " woke up; the first one stays in service.");
            return;
        }
    registered.push_back(this);
}

void FrameworkComponent::OnDestroy() { std::erase(Registered(), this); }

}  // namespace Framework

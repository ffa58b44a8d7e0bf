// Creates components by type name for templates. Each module registers its types once at
// start-up (explicit calls, so a static library never drops a registration).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine
{

class ComponentRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();

    template <class T>
    void Register()
    {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    void Register(std::string_view typeName, Factory factory);
    bool IsRegistered(std::string_view typeName) const;
    // Null for an unknown type name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> GetTypeNames() const;

private:
    std::map<std::string, Factory, std::less<>> m_Factories;
};

// The engine's own component types (colliders, bodies, cameras, meshes, renderers, animators,
// particle systems). Idempotent.
void RegisterEngineComponents();

}  // namespace Engine

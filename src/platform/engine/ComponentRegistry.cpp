/*
 * Maps type names to factories, so that components can be created from a name alone.
 * RegisterEngineComponents fills the shared instance with the engine's types and has to run before
 * Create can find them.
 */
#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/UIComponents.h"

namespace Engine
{

ComponentRegistry& ComponentRegistry::Instance()
{
    // Built on first use, so calls from other static initialisers find it ready.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string_view typeName, Factory factory)
{
    // Registering a name again replaces the earlier factory.
    m_Factories[std::string(typeName)] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) const
{
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    return m_Factories.find(typeName) != m_Factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const
{
    auto it = m_Factories.find(typeName);
    return it == m_Factories.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::GetTypeNames() const
{
    std::vector<std::string> names;
    // The names come out sorted, because std::map iterates in key order.
    for (const auto& [name, factory] : m_Factories)
        names.push_back(name);
    return names;
}

void RegisterEngineComponents()
{
    static bool done = false;
    if (done)
        return;
    // Later calls return early, so they do not overwrite factories registered since under the same
    // names.
    done = true;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Camera>();
    registry.Register<BoxCollider>();
    registry.Register<KinematicBody>();
    registry.Register<MeshRenderer>();
    registry.Register<Animator>();
    registry.Register<SkeletonAnimation>();
    registry.Register<ParticleSystem>();
    registry.Register<MeshFilter>();
    registry.Register<SpriteRenderer>();
    registry.Register<VideoPlayer>();
    RegisterUIComponents();
}

}  // namespace Engine

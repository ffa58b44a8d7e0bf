// A world with the services framework components lean on: the notification pool and the
// resource service over a FakeResourceManager, on one "Framework" object. Received<T>
// records the notifications of one kind as they are delivered.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FakeResourceManager.h"
#include "platform/framework/ResourceComponent.h"

namespace TestSupport
{

struct ServiceWorld
{
    static constexpr double kFrame = 1.0 / 45.0;

    ServiceWorld()
    {
        services = world.CreateObject("Framework");
        events = services->AddComponent<Framework::EventComponent>();
        resource = services->AddComponent<Framework::ResourceComponent>();
        resource->SetResourceManager(&resources);
        services->AddComponent<ResourcePump>()->manager = &resources;
    }

    void Tick(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Frames of 1/45 s until `seconds` of real time have gone by.
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5)); }

    FakeResourceManager resources;  // declared first: it outlives the world
    Engine::World world;
    Engine::SceneObject* services = nullptr;
    Framework::EventComponent* events = nullptr;
    Framework::ResourceComponent* resource = nullptr;
};

// Copies of every delivered notification of type TArgs, in order.
template <class TArgs>
class Received
{
public:
    explicit Received(Framework::EventComponent& events) : m_List(std::make_shared<std::vector<TArgs>>())
    {
        auto list = m_List;
        events.Subscribe(TArgs::kEventId,
                         Framework::EventHandler([list](const void*, const Framework::GameEventArgs& e)
                                                 { list->push_back(static_cast<const TArgs&>(e)); }));
    }
    const std::vector<TArgs>& operator*() const { return *m_List; }
    const std::vector<TArgs>* operator->() const { return m_List.get(); }

private:
    std::shared_ptr<std::vector<TArgs>> m_List;
};

}  // namespace TestSupport

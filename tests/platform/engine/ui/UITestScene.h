// Shared set-up of the UI tests: a world with a root canvas over the default 720 x 1280
// screen (one canvas unit per pixel), helpers to add rectangles and widgets, and pointer
// input driven through the EventSystem a frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UI.h"

namespace UITest
{

struct Placement
{
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size{100, 100};
};

// Rectangles compared to a thousandth of a unit.
inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class Scene
{
public:
    Scene()
    {
        root = world.CreateObject("UIRoot");
        canvas = root->AddComponent<Engine::Canvas>();
        events = world.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }

    Engine::SceneObject* Element(Engine::SceneObject* parent, const std::string& name,
                                 const Placement& p = {})
    {
        Engine::SceneObject* object = world.CreateObject(name, parent ? parent : root);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetAnchors(p.anchorMin, p.anchorMax);
        rect->SetPivot(p.pivot);
        rect->SetSizeDelta(p.size);
        rect->SetAnchoredPosition(p.position);
        return object;
    }
    // An element with an Image that takes hits, centred at `centre` (canvas units).
    Engine::SceneObject* Box(Engine::SceneObject* parent, const std::string& name, Engine::Vector2 centre,
                             Engine::Vector2 size = {100, 100})
    {
        Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.position = centre;
        p.size = size;
        Engine::SceneObject* object = Element(parent, name, p);
        object->AddComponent<Engine::Image>();
        return object;
    }
    Engine::RectTransform& Rect(Engine::SceneObject* object)
    {
        return *object->GetComponent<Engine::RectTransform>();
    }

    void Frame(double dt = 1.0 / 60) { world.Tick(dt); }
    void Press(Engine::Vector2 at, int id = 0) { Send(at, Engine::PointerEventType::Pressed, id); }
    void Move(Engine::Vector2 at, int id = 0) { Send(at, Engine::PointerEventType::Moved, id); }
    void Release(Engine::Vector2 at, int id = 0) { Send(at, Engine::PointerEventType::Released, id); }
    void Tap(Engine::Vector2 at, int id = 0)
    {
        Press(at, id);
        Release(at, id);
    }
    Engine::SceneObject* TopHit(Engine::Vector2 at) { return events->Raycast(at).object; }
    std::string TopName(Engine::Vector2 at)
    {
        Engine::SceneObject* hit = TopHit(at);
        return hit ? hit->GetName() : "";
    }

    Engine::World world;
    Engine::SceneObject* root = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;

private:
    void Send(Engine::Vector2 at, Engine::PointerEventType type, int id)
    {
        events->InjectPointer({id, at, type, 0});
        Frame();
    }
};

}  // namespace UITest

// The world owns every scene object and runs the frame. World::Tick(realDelta), in order:
//   input hook -> input sampling (Input) -> scene loading steps -> Update
//   -> fixed steps (FixedUpdate, trigger checks, fixed-step routines) -> routines -> timers
//   -> tweens -> LateUpdate -> render hook -> end-of-frame work (callbacks, end-of-frame
//   routines) -> deferred destroys.
// Objects and components created during a phase take part from the next phase on.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace Engine
{

class Camera;
class Component;
class Input;
class RoutineScheduler;
class SceneManager;
class SceneObject;
class TimerManager;
class TriggerSystem;
class TweenManager;

class World
{
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently constructed world that is still alive.
    static World* Current();

    // One frame of `realDelta` real seconds.
    void Tick(double realDelta);
    Time& GetTime() { return m_Time; }
    const Time& GetTime() const { return m_Time; }

    // The hook runs first in a frame (a front end pumps its device events there); what it injects
    // into GetInput() is sampled right after it, in the same frame.
    void SetInputHook(std::function<void()> hook) { m_InputHook = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { m_RenderHook = std::move(hook); }
    // Runs once, at the end of the current frame (or of the next one when called during it).
    void CallAtEndOfFrame(std::function<void()> callback);
    // The front end reports the app going to the background (true: the window lost its focus,
    // was minimised or hidden) or coming back (false). A change calls OnApplicationPause on every
    // live component that has started, at once; a report of the state the app is in already does
    // nothing, so components never hear the same value twice in a row.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return m_ApplicationPaused; }

    // Objects.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deep copy of `original` (its components' fields included) under `parent`. References
    // inside the copied tree point at the copies; references outside it are kept.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Builds an object tree from template JSON; `source` names the template in log lines.
    // Answers null (and logs) when the template is not an object.
    SceneObject* Instantiate(const nlohmann::json& objectTemplate, SceneObject* parent = nullptr,
                             std::string_view source = {});
    // Deferred to the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Destroys every root object of a scene that is not persistent.
    void DestroyScene(int sceneId);
    // New root objects join this scene.
    void SetActiveScene(int sceneId) { m_ActiveSceneId = sceneId; }
    int GetActiveScene() const { return m_ActiveSceneId; }

    const std::vector<std::unique_ptr<SceneObject>>& GetRoots() const { return m_Roots; }
    // "Root/Child/..." from the roots; inactive objects included.
    SceneObject* FindObject(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;

    // Services.
    Random& GetRandom() { return m_Random; }
    Input& GetInput() { return *m_Input; }
    const Input& GetInput() const { return *m_Input; }
    TimerManager& GetTimers() { return *m_Timers; }
    TweenManager& GetTweens() { return *m_Tweens; }
    RoutineScheduler& GetRoutines() { return *m_Routines; }
    TriggerSystem& GetTriggers() { return *m_Triggers; }
    SceneManager& GetScenes() { return *m_Scenes; }

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    Camera* GetMainCamera() const;
    const std::vector<Camera*>& GetCameras() const { return m_Cameras; }
    // Screen size in pixels (the window's drawable size; 720 x 1280 headless).
    Vector2 GetScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vector2 size) { m_ScreenSize = size; }

    // Runs `call` and logs an exception it throws instead of letting it out.
    template <class F>
    void Guarded(const char* where, F&& call);

    std::size_t GetComponentCount() const { return m_LiveComponentCount; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Camera;

    SceneObject* Build(const nlohmann::json& objectTemplate, SceneObject* parent,
                       const std::vector<SceneObject*>& externals, std::string_view source);
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // After a change of active state, run Awake/OnEnable/OnDisable for the affected objects.
    void ApplyActivation(const std::vector<SceneObject*>& changed);
    // The same for `root` and its subtree after its own active flag or its parent changed.
    void UpdateActivation(SceneObject& root);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunDestroys();
    void CompactComponents();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    std::unique_ptr<SceneObject> Detach(SceneObject& object);
    void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, int index = -1);
    // Per-frame steps; a component whose type keeps the empty base version of one is marked
    // and skipped in that phase from then on.
    enum Phase : std::uint8_t
    {
        kPhaseUpdate = 1,
        kPhaseFixedUpdate = 2,
        kPhaseLateUpdate = 4,
    };
    static constexpr std::uint8_t kAllPhases = kPhaseUpdate | kPhaseFixedUpdate | kPhaseLateUpdate;
    void SkipPhase(Component& component, Phase phase);
    void SetPhaseMask(const Component& component, std::uint8_t mask);
    template <class F>
    void ForEachComponent(Phase phase, F&& call);
    // Calls `notice` on every component there now that is awake (and started, when asked) and not
    // on its way out; components added meanwhile wait for the next notice.
    void Notify(const char* what, bool startedOnly, const std::function<void(Component&)>& notice);
    static void LogException(const char* where, const char* what);

    Time m_Time;
    Random m_Random;
    double m_FixedAccumulator = 0;
    Vector2 m_ScreenSize{720, 1280};
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    // Every component in creation order; destroyed ones leave null slots until compaction.
    std::vector<Component*> m_Components;
    // Beside m_Components, index for index: the phases a component takes part in now (live and
    // not skipped); 0 for the rest. Padded with zeros to whole words, so a walk can pass over
    // eight idle components at a time.
    std::vector<std::uint8_t> m_PhaseMask;
    std::size_t m_LiveComponentCount = 0;
    int m_Walking = 0;
    std::vector<Ref<SceneObject>> m_PendingObjects;
    std::vector<Ref<Component>> m_PendingComponents;
    std::vector<std::function<void()>> m_EndOfFrame;
    std::vector<std::function<void()>> m_EndOfFrameRunning;  // swapped with m_EndOfFrame each frame
    // Lists lent to one activation change and taken back empty, so that showing, hiding and
    // re-parenting objects allocate nothing once the lists have grown. Changes nest (a callback
    // changes the tree again): each borrows lists of its own.
    template <class T>
    struct ScratchLists
    {
        std::vector<std::vector<T>> free;
        std::vector<T> Borrow()
        {
            if (free.empty())
                return {};
            std::vector<T> list = std::move(free.back());
            free.pop_back();
            return list;
        }
        void Return(std::vector<T>& list)
        {
            list.clear();
            free.push_back(std::move(list));
        }
    };
    ScratchLists<SceneObject*> m_ChangedLists;
    ScratchLists<Ref<SceneObject>> m_ObjectLists;
    ScratchLists<Ref<Component>> m_ComponentLists;
    std::vector<Camera*> m_Cameras;
    std::function<void()> m_InputHook;
    std::function<void()> m_RenderHook;
    std::unique_ptr<Input> m_Input;
    std::unique_ptr<TimerManager> m_Timers;
    std::unique_ptr<TweenManager> m_Tweens;
    std::unique_ptr<RoutineScheduler> m_Routines;
    std::unique_ptr<TriggerSystem> m_Triggers;
    std::unique_ptr<SceneManager> m_Scenes;
    bool m_TearingDown = false;
    bool m_ApplicationPaused = false;
    int m_Suspended = 0;  // >0 while a template is being built: no callbacks yet
    int m_ActiveSceneId = 0;
};

template <class F>
void World::Guarded(const char* where, F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        LogException(where, e.what());
    }
    catch (...)
    {
        LogException(where, "unknown exception");
    }
}

}  // namespace Engine

/*
 * Runs the frame and keeps the list of scene objects and their components. Tick walks the
 * components once per phase, lets the services take their turns in between, and frees what was
 * marked for destruction at the very end. Callbacks may change the tree at any moment, so
 * components sit in slots that are nulled rather than erased, loops work from references or a
 * count taken beforehand, and destruction goes through pending lists. Awake, OnEnable, OnDisable
 * and OnDestroy are run by EnableComponent, DisableComponent and the two immediate destroy
 * methods, and Start by the first phase walk that reaches a component. Callbacks run inside
 * Guarded, so one that throws is logged and the rest still run.
 */
#include "platform/engine/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/TweenManager.h"

namespace Engine
{
namespace
{
// In construction order; Current answers the last entry.
std::vector<World*>& LiveWorlds()
{
    // Built on first call, so a World constructed during static initialisation finds it ready.
    static std::vector<World*> worlds;
    return worlds;
}
// Bounds the rounds in RunDestroys, where an OnDestroy that destroys something new would otherwise
// keep the frame from ending.
constexpr int kMaxDestroyRounds = 16;
}  // namespace

// The services receive the world while it is still being constructed. Members declared after them
// in the class, such as m_Suspended and m_ActiveSceneId, have no value yet, so a service
// constructor must not create objects.
World::World()
    : m_Input(std::make_unique<Input>(*this)),
      m_Timers(std::make_unique<TimerManager>(*this)),
      m_Tweens(std::make_unique<TweenManager>(*this)),
      m_Routines(std::make_unique<RoutineScheduler>(*this)),
      m_Triggers(std::make_unique<TriggerSystem>(*this)),
      m_Scenes(std::make_unique<SceneManager>(*this))
{
    RegisterEngineComponents();
    LiveWorlds().push_back(this);
}

World::~World()
{
    // From here on SetApplicationPaused does nothing, so no pause notice reaches components during
    // teardown.
    m_TearingDown = true;
    // Everyone hears of the quit first: teardown frees the roots in order, so a component below a
    // later root would otherwise outlive the services of an earlier one.
    Notify("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); });
    // Give every object its OnDisable/OnDestroy, then free the tree while the services exist.
    std::vector<Ref<SceneObject>> roots;
    for (auto& root : m_Roots)
        roots.emplace_back(root.get());
    // DestroyNow erases each root from m_Roots, so the loop walks its own list; the reference
    // turns null when a callback has already freed a later root.
    for (auto& root : roots)
        if (root)
            DestroyNow(*root);
    // Frees roots that callbacks created during the loop above, which the list taken before it
    // does not hold.
    m_Roots.clear();
    // Erased by value, so worlds may be destroyed in any order.
    std::erase(LiveWorlds(), this);
}

World* World::Current()
{
    auto& worlds = LiveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

void World::LogException(const char* where, const char* what)
{
    Log::Exception(std::string(where) + ": " + what);
}

// Calls `call` on each live component that takes part in `phase`. The count is fixed up front, so
// components added meanwhile wait for the next walk, and m_Walking keeps CompactComponents from
// moving slots under the index. `call` must not throw, or m_Walking would stay raised and
// compaction would stop; Tick wraps its calls in Guarded.
template <class F>
void World::ForEachComponent(Phase phase, F&& call)
{
    ++m_Walking;
    const std::size_t count = m_Components.size();
    // Copies the phase bit into all eight bytes: phase 2 gives 0x0202020202020202.
    const std::uint64_t wordMask = 0x0101010101010101ull * phase;
    for (std::size_t i = 0; i < count; ++i)
    {
        if ((i & 7) == 0)
        {
            // Most components (inactive pieces, renderers) take part in no phase: pass over
            // whole words of them.
            std::uint64_t word;
            // Eight bytes can be read even at the last word because the mask is padded to a
            // multiple of eight. The data pointer is taken anew each time, since a callback may
            // add components and move the storage.
            std::memcpy(&word, m_PhaseMask.data() + i, sizeof word);
            if ((word & wordMask) == 0)
            {
                // The loop's own increment adds the eighth: from 8 to 15, then on to 16.
                i += 7;
                continue;
            }
        }
        if ((m_PhaseMask[i] & phase) == 0)
            continue;
        Component* c = m_Components[i];
        // Destroy leaves the phase mask alone, so pending components still get this far.
        // Destroying an object marks the object but not its components, hence the look at the
        // owner.
        if (!c || !c->m_Live || c->m_DestroyPending || c->m_Owner->m_DestroyPending)
            continue;
        if (!c->m_Started)
        {
            // Set before the call, so a Start that throws is not tried again.
            c->m_Started = true;
            Guarded("Start", [&] { c->Start(); });
            // Start may have disabled or destroyed it.
            c = m_Components[i];
            if (!c || !c->m_Live || c->m_DestroyPending)
                continue;
        }
        call(*c);
    }
    --m_Walking;
}

// Advances the clocks, then runs one frame. A negative delta counts as zero, so the clocks do not
// run backwards because of it.
void World::Tick(double realDelta)
{
    if (realDelta < 0)
        realDelta = 0;
    Time& t = m_Time;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    // The cap applies before the scale: a 1 s hitch with a maximum of 0.1 and a time scale of 2
    // gives 0.2. The unscaled times above take the full second.
    const float frameDelta = std::min(static_cast<float>(realDelta), t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = frameDelta;
    t.time += frameDelta;
    ++t.frameCount;

    if (m_InputHook)
        Guarded("input", m_InputHook);
    Guarded("input", [&] { m_Input->Sample(); });
    Guarded("scene loading", [&] { m_Scenes->Step(); });

    ForEachComponent(kPhaseUpdate, [&](Component& c) { Guarded("Update", [&] { c.Update(); }); });

    // Fixed steps. The tiny epsilon keeps 0.04 from counting as one step of 0.02.
    m_FixedAccumulator += frameDelta;
    // Read once, so a FixedUpdate that changes fixedDeltaTime alters the number of steps from the
    // next frame on.
    const double step = t.fixedDeltaTime;
    int steps = 0;
    // A frame of 0.05 with a step of 0.02 runs two steps and carries 0.01 over. A step of zero or
    // less runs none, as the loop would otherwise not use up any time.
    while (step > 0 && m_FixedAccumulator + 1e-9 >= step && steps < t.maxFixedStepsPerFrame)
    {
        m_FixedAccumulator -= step;
        ++steps;
        t.inFixedStep = true;
        // Code that reads deltaTime inside FixedUpdate or a trigger check gets the step length;
        // the frame's value is back before the fixed-step routines resume.
        t.deltaTime = t.fixedDeltaTime;
        t.fixedTime += step;
        ForEachComponent(kPhaseFixedUpdate,
                         [&](Component& c) { Guarded("FixedUpdate", [&] { c.FixedUpdate(); }); });
        Guarded("triggers", [&] { m_Triggers->Step(); });
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
        m_Routines->ResumeFixedStep();
    }
    // Drops whole steps but keeps the fraction: 0.05 left with a step of 0.02 becomes 0.01.
    if (steps == t.maxFixedStepsPerFrame && m_FixedAccumulator >= step)
        m_FixedAccumulator = std::fmod(m_FixedAccumulator, step);  // drop what we could not catch up
    // The epsilon can let a step run a hair early and leave the sum just below zero.
    if (m_FixedAccumulator < 0)
        m_FixedAccumulator = 0;

    m_Routines->ResumeFrame();
    m_Timers->Tick(frameDelta, t.unscaledDeltaTime);
    m_Tweens->Tick(frameDelta, t.unscaledDeltaTime);

    ForEachComponent(kPhaseLateUpdate, [&](Component& c) { Guarded("LateUpdate", [&] { c.LateUpdate(); }); });

    if (m_RenderHook)
        Guarded("render", m_RenderHook);

    // Callbacks added while these run are the next frame's; both lists keep their storage.
    m_EndOfFrameRunning.swap(m_EndOfFrame);
    for (auto& callback : m_EndOfFrameRunning)
        Guarded("end of frame", callback);
    m_EndOfFrameRunning.clear();
    m_Routines->ResumeEndOfFrame();

    // Destroys come before compaction, so the slots they empty are closed in the same frame.
    RunDestroys();
    CompactComponents();
}

void World::CallAtEndOfFrame(std::function<void()> callback)
{
    m_EndOfFrame.push_back(std::move(callback));
}

void World::SetApplicationPaused(bool paused)
{
    if (paused == m_ApplicationPaused || m_TearingDown)
        return;
    // Stored before the notices go out, so a callback that asks for the state sees the new one.
    m_ApplicationPaused = paused;
    Log::Info(paused ? "Application paused (in the background)." : "Application resumed.");
    // One that has not started yet would hear of a pause before it has set itself up.
    Notify("OnApplicationPause", true, [paused](Component& c) { c.OnApplicationPause(paused); });
}

// Goes by m_Awoken or m_Started, not by the phase mask, so without startedOnly it also reaches
// components that are awake but disabled at the moment.
void World::Notify(const char* what, bool startedOnly, const std::function<void(Component&)>& notice)
{
    ++m_Walking;
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = m_Components[i];
        const bool ready = startedOnly ? c && c->m_Live && c->m_Started : c && c->m_Awoken;
        if (ready && !c->m_DestroyPending && !c->m_Owner->m_DestroyPending)
            Guarded(what, [&] { notice(*c); });
    }
    --m_Walking;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent)
{
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    // A child's scene id is not set here; DestroyScene looks at the ids of roots.
    if (!parent)
        raw->m_SceneId = m_ActiveSceneId;
    Attach(std::move(object), parent);
    raw->m_ActiveInHierarchy = raw->m_ActiveSelf && (!parent || parent->m_ActiveInHierarchy);
    return raw;
}

// Copies by way of a template: Write turns the tree into JSON and collects the outside objects it
// refers to in `externals`. Build needs that same list to connect the copies to them.
SceneObject* World::Instantiate(const SceneObject& original, SceneObject* parent)
{
    std::vector<SceneObject*> externals;
    nlohmann::json copy = ObjectTemplate::Write(original, externals);
    return Build(copy, parent, externals, original.GetName());
}

SceneObject* World::Instantiate(const nlohmann::json& objectTemplate, SceneObject* parent,
                                std::string_view source)
{
    return Build(objectTemplate, parent, {}, source);
}

// Builds the whole tree with callbacks held back, then activates it, so an Awake finds its
// siblings and children in place. Guarded catches what the builder throws, so m_Suspended comes
// down again and the caller gets null.
SceneObject* World::Build(const nlohmann::json& objectTemplate, SceneObject* parent,
                          const std::vector<SceneObject*>& externals, std::string_view source)
{
    ++m_Suspended;
    SceneObject* root = nullptr;
    Guarded("Instantiate",
            [&] { root = ObjectTemplate::Build(*this, objectTemplate, parent, externals, source); });
    --m_Suspended;
    if (!root)
        return nullptr;
    std::vector<SceneObject*> subtree;
    root->CollectSubtree(subtree);
    std::vector<SceneObject*> active;
    for (SceneObject* o : subtree)
        if (o->m_ActiveInHierarchy)
            active.push_back(o);
    // Inside an outer build m_Suspended is still above zero and this returns at once; the outer
    // build activates its whole tree when it is done.
    ApplyActivation(active);
    return root;
}

// Marks the whole subtree but queues just its top, since DestroyNow takes the rest along. A later
// Destroy on a marked descendant does nothing.
void World::Destroy(SceneObject* object)
{
    if (!object || object->m_DestroyPending)
        return;
    std::vector<SceneObject*> subtree;
    object->CollectSubtree(subtree);
    for (SceneObject* o : subtree)
        o->m_DestroyPending = true;
    m_PendingObjects.emplace_back(object);
}

void World::Destroy(Component* component)
{
    if (!component || component->m_DestroyPending)
        return;
    component->m_DestroyPending = true;
    m_PendingComponents.emplace_back(component);
}

void World::DestroyScene(int sceneId)
{
    // Destroy is deferred, so m_Roots does not change under this loop.
    for (auto& root : m_Roots)
        if (root->m_SceneId == sceneId && !root->m_Persistent)
            Destroy(root.get());
}

// "/Menu/Button" gives first "Menu" and rest "Button". Roots may share a name: when the rest is
// not found under one, the search goes on to the next.
SceneObject* World::FindObject(std::string_view path) const
{
    while (path.starts_with("/"))
        path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : m_Roots)
        if (root->GetName() == first)
            if (SceneObject* found = root->Find(rest))
                return found;
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> all;
    for (const auto& root : m_Roots)
        root->CollectSubtree(all);
    for (SceneObject* o : all)
        if (o->m_ActiveInHierarchy && o->m_Tag == tag)
            return o;
    return nullptr;
}

Camera* World::GetMainCamera() const
{
    for (Camera* camera : m_Cameras)
        if (camera->GetSceneObject().CompareTag("MainCamera"))
            return camera;
    return m_Cameras.empty() ? nullptr : m_Cameras.front();
}

// The component's owner must be set already: on an active object, outside a build, Awake and
// OnEnable run before this returns.
void World::RegisterComponent(Component& component)
{
    component.m_ListIndex = static_cast<int>(m_Components.size());
    m_Components.push_back(&component);
    // Rounds up to whole words: 9 components need 16 bytes. The new component's byte is zero, so
    // walks pass it by until EnableComponent sets it.
    m_PhaseMask.resize((m_Components.size() + 7) / 8 * 8, 0);
    ++m_LiveComponentCount;
    if (m_Suspended == 0 && component.m_Owner->m_ActiveInHierarchy)
        EnableComponent(component);
}

// The skipped phases are remembered for later enables. A component that is not live keeps its zero
// mask; a live one that skips Update and FixedUpdate is left with 7 & ~3 = 4.
void World::SkipPhase(Component& component, Phase phase)
{
    component.m_SkippedPhases |= phase;
    if (component.m_Live)
        SetPhaseMask(component, kAllPhases & ~component.m_SkippedPhases);
}

void World::SetPhaseMask(const Component& component, std::uint8_t mask)
{
    const int index = component.m_ListIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < m_Components.size() &&
        m_Components[index] == &component)
        m_PhaseMask[static_cast<std::size_t>(index)] = mask;
}

// Empties the slot instead of erasing it, because a walk may be under way and the other components
// hold their own indexes. The index becomes -1, so a second call changes nothing.
void World::UnregisterComponent(Component& component)
{
    int index = component.m_ListIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < m_Components.size() &&
        m_Components[index] == &component)
    {
        m_Components[index] = nullptr;
        m_PhaseMask[static_cast<std::size_t>(index)] = 0;
        --m_LiveComponentCount;
    }
    component.m_ListIndex = -1;
}

// Closes the gaps in place, keeping creation order. Waits while a walk is running, and has nothing
// to do when the live count equals the slot count.
void World::CompactComponents()
{
    if (m_Walking > 0 || m_LiveComponentCount == m_Components.size())
        return;
    std::size_t out = 0;
    for (Component* c : m_Components)
        if (c)
        {
            // `out` is never past the component's old slot, so this byte has not been overwritten:
            // in A, null, B the last moves from slot 2 to 1 together with its mask.
            m_PhaseMask[out] = m_PhaseMask[static_cast<std::size_t>(c->m_ListIndex)];
            c->m_ListIndex = static_cast<int>(out);
            m_Components[out++] = c;
        }
    m_Components.resize(out);
    m_PhaseMask.resize((out + 7) / 8 * 8);
    // Clears what moved components left in the padding. RegisterComponent does not write a new
    // component's byte, so a stale one would put it into phases before it is enabled.
    std::fill(m_PhaseMask.begin() + static_cast<std::ptrdiff_t>(out), m_PhaseMask.end(), std::uint8_t{0});
}

// Runs Awake once in a component's life, even when the component itself is disabled, then OnEnable
// if it may go live. The flags are set before each callback, so a nested call does not repeat it.
void World::EnableComponent(Component& component)
{
    Ref<Component> ref(&component);
    if (!component.m_Awoken)
    {
        component.m_Awoken = true;
        Guarded("Awake", [&] { component.Awake(); });
        if (!ref)
            return;
    }
    // Checked after Awake, which may have disabled the component, deactivated its object or marked
    // it for destruction.
    if (component.m_Enabled && !component.m_Live && !component.m_DestroyPending &&
        component.m_Owner->m_ActiveInHierarchy)
    {
        component.m_Live = true;
        SetPhaseMask(component, kAllPhases & ~component.m_SkippedPhases);
        Guarded("OnEnable", [&] { component.OnEnable(); });
    }
}

// m_Live is cleared first, so a nested call returns at once. Routines stop before OnDisable runs;
// one started inside OnDisable is not stopped by this call.
void World::DisableComponent(Component& component)
{
    if (!component.m_Live)
        return;
    component.m_Live = false;
    SetPhaseMask(component, 0);
    m_Routines->StopAll(component);
    Guarded("OnDisable", [&] { component.OnDisable(); });
}

// Brings components in line with the state their object has now, not the one it had when the list
// was made, so a callback that switches an object back is respected.
void World::ApplyActivation(const std::vector<SceneObject*>& changed)
{
    if (m_Suspended > 0)
        return;
    // Callbacks may change the tree: work from references taken before the first call.
    std::vector<Ref<SceneObject>> objects = m_ObjectLists.Borrow();
    objects.assign(changed.begin(), changed.end());
    std::vector<Ref<Component>> components = m_ComponentLists.Borrow();
    for (auto& ref : objects)
    {
        SceneObject* object = ref.Get();
        if (!object)
            continue;
        components.clear();
        for (auto& c : object->m_Components)
            components.emplace_back(c.get());
        for (auto& cref : components)
        {
            // A component is freed with its object, so one that is still there means `object` is
            // too.
            Component* c = cref.Get();
            if (!c || c->m_DestroyPending)
                continue;
            if (object->m_ActiveInHierarchy)
                EnableComponent(*c);
            else
                DisableComponent(*c);
        }
    }
    m_ComponentLists.Return(components);
    m_ObjectLists.Return(objects);
}

void World::UpdateActivation(SceneObject& root)
{
    std::vector<SceneObject*> changed = m_ChangedLists.Borrow();
    // The flags of the whole subtree are settled before the first callback, so callbacks see a
    // consistent tree.
    root.UpdateActiveInHierarchy(changed);
    ApplyActivation(changed);
    m_ChangedLists.Return(changed);
}

// Works in rounds: each swaps the pending lists out, so what callbacks destroy meanwhile lands in
// fresh lists for the next round. Entries already freed along with a parent answer null and are
// passed over.
void World::RunDestroys()
{
    for (int round = 0;
         round < kMaxDestroyRounds && (!m_PendingObjects.empty() || !m_PendingComponents.empty()); ++round)
    {
        std::vector<Ref<Component>> components;
        components.swap(m_PendingComponents);
        for (auto& ref : components)
            if (Component* c = ref.Get())
                DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(m_PendingObjects);
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
    }
    if (!m_PendingObjects.empty() || !m_PendingComponents.empty())
        Log::Warning(
            "World: destroy callbacks keep destroying more objects; the rest waits for the next frame");
}

// Disables every live component of the subtree before the first OnDestroy, so none is still
// running while another cleans up. Components that were never awake get no OnDestroy.
void World::DestroyNow(SceneObject& object)
{
    Ref<SceneObject> ref(&object);
    std::vector<SceneObject*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Ref<Component>> components;
    for (SceneObject* o : subtree)
    {
        // The world's destructor comes here without going through Destroy, so the marks are set
        // here as well.
        o->m_DestroyPending = true;
        for (auto& c : o->m_Components)
            components.emplace_back(c.get());
    }
    for (auto& c : components)
        if (c && c->m_Live)
            DisableComponent(*c);
    for (auto& c : components)
        if (c && c->m_Awoken)
        {
            Component* raw = c.Get();
            // Cleared before the call, so OnDestroy runs once even if a callback leads back here.
            raw->m_Awoken = false;
            Guarded("OnDestroy", [&] { raw->OnDestroy(); });
        }
    // Taken out of its parent's list first, then freed, so destructors do not run in the middle of
    // an erase.
    if (ref)
        Detach(object).reset();
}

void World::DestroyComponentNow(Component& component)
{
    Ref<Component> ref(&component);
    DisableComponent(component);
    // OnDisable may have freed the component; the reference is tested before each further use.
    if (ref && component.m_Awoken)
    {
        component.m_Awoken = false;
        Guarded("OnDestroy", [&] { component.OnDestroy(); });
    }
    if (!ref)
        return;
    auto& list = component.m_Owner->m_Components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end())
        list.erase(it);  // frees it
}

// Hands the object and its subtree to the caller, or null when its parent's list does not hold it.
// Active state is left as it was; the caller has to bring it up to date after attaching it
// elsewhere.
std::unique_ptr<SceneObject> World::Detach(SceneObject& object)
{
    auto& siblings = object.m_Parent ? object.m_Parent->m_Children : m_Roots;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end())
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    object.m_Parent = nullptr;
    return owned;
}

// A negative index, or one at or past the end, appends: among three siblings, 1 inserts after the
// first and 3 goes last. Like Detach, it runs no callbacks and leaves the active flags to the
// caller.
void World::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, int index)
{
    if (!object)
        return;
    auto& siblings = parent ? parent->m_Children : m_Roots;
    object->m_Parent = parent;
    if (index < 0 || static_cast<std::size_t>(index) >= siblings.size())
        siblings.push_back(std::move(object));
    else
        siblings.insert(siblings.begin() + index, std::move(object));
}

}  // namespace Engine

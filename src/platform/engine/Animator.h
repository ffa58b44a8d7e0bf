// Animation controller of a figure: named integer parameters, triggers and a playback speed.
// The state it plays is chosen by its controller (template field "controller"), a rule from
// parameters to a state name that the game registers per controller name; CrossFade(name)
// plays a named state instead until a parameter changes or a trigger is set. There are no
// clips: renderers and the console read the state name and the time spent in it.
//
// Each frame (Update): pending triggers are consumed (a consumed trigger restarts the state's
// time), and the state's time advances by the frame's game time times the speed.
//
// Template fields: "controller" (text), "speed" (float, default 1).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Engine
{

class Animator final : public Component
{
    MIROVA_COMPONENT(Animator)

public:
    // A rule answers names that outlive the call (literals, static tables): renderers ask for
    // the state every frame.
    using StateRule = std::function<std::string_view(const Animator&)>;
    // Registers (or replaces) the rule of a controller name. Main thread, at start-up.
    static void RegisterController(const std::string& name, StateRule rule);
    static bool HasController(const std::string& name);

    void VisitFields(FieldVisitor& v) override;

    const std::string& GetController() const { return m_Controller; }
    void SetController(std::string controller) { m_Controller = std::move(controller); }
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Integers answer 0 until set.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return m_Integers.count(name) > 0; }
    const std::map<std::string, int>& GetIntegers() const { return m_Integers; }

    // A trigger stays set until the next Update consumes it (or ConsumeTrigger/ResetTrigger).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { m_PendingTriggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return m_PendingTriggers.count(name) > 0; }
    // Answers whether it was set, and clears it.
    bool ConsumeTrigger(const std::string& name) { return m_PendingTriggers.erase(name) > 0; }
    // How many times SetTrigger(name) was called on this animator.
    int GetTriggerCount(const std::string& name) const;

    // Plays `stateName`, blending over `seconds` (0: at once).
    void CrossFade(const std::string& stateName, float seconds);
    // The cross-faded state while it lasts, else what the controller's rule answers for the
    // parameters; "" when the controller has no rule. Valid until the next cross-fade.
    std::string_view GetCurrentStateName() const;
    // Seconds of (speed-scaled) play in the current state, counted by Update.
    float GetStateTime() const { return m_StateTime; }
    // 0..1 through the last cross-fade; 1 when none is running.
    float GetTransitionProgress() const;

protected:
    void Update() override;

private:
    void EndCrossFade() { m_CrossFadeState.clear(); }

    std::string m_Controller;
    float m_Speed = 1;
    std::map<std::string, int> m_Integers;
    std::set<std::string> m_PendingTriggers;
    std::map<std::string, int> m_TriggerCounts;
    std::string m_CrossFadeState;
    float m_CrossFadeSeconds = 0;
    float m_CrossFadeElapsed = 0;
    std::string m_LastState;
    float m_StateTime = 0;
};

}  // namespace Engine

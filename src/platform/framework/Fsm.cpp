// The procedure state machine: registration, start, changes (queued while one runs, capped
// against endless hand-overs), shutdown and typed state data. Logs through Engine::Log.
#include "platform/framework/Fsm.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/framework/ProcedureBase.h"

namespace Framework
{
namespace
{
// Procedures that hand on to each other from their enters more often than this within one
// change are taken to loop forever.
constexpr int kMaxChainedChanges = 32;

// A hook that throws while the machine starts or stops must not keep the others from running.
template <class F>
void Guarded(const char* hook, const ProcedureBase& state, F&& call)
{
    // The exception is logged and swallowed here, so the loops in Start and Shutdown go on to the
    // next state.
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Exception(std::string("Fsm: ") + Fsm::TypeName(typeid(state)) + "." + hook + ": " +
                               e.what());
    }
    catch (...)
    {
        Engine::Log::Exception(std::string("Fsm: ") + Fsm::TypeName(typeid(state)) + "." + hook +
                               ": unknown exception");
    }
}
}  // namespace

Fsm::Fsm() = default;
// Defined here, where ProcedureBase is a complete type, because destroying the unique_ptrs in
// m_States needs its destructor. It calls no hooks; OnLeave and OnDestroy run only through
// Shutdown.
Fsm::~Fsm() = default;

std::string Fsm::TypeName(std::type_index type)
{
    int status = 0;
    // The demangler allocates the text with malloc, so it is copied into a string and then freed.
    // On failure the raw type name is used, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

bool Fsm::AddState(std::unique_ptr<ProcedureBase> state)
{
    if (!state)
    {
        Engine::Log::Error("Fsm: the procedure to add is null.");
        return false;
    }
    // Dereferencing gives the type of the actual object, not ProcedureBase, and GetState compares
    // the same way.
    const std::type_index type = typeid(*state);
    if (m_Started)
    {
        Engine::Log::Error("Fsm: procedure " + TypeName(type) +
                           " added after the machine started; add every procedure before it starts.");
        return false;
    }
    if (HasState(type))
    {
        Engine::Log::Error("Fsm: procedure " + TypeName(type) + " is registered already.");
        return false;
    }
    m_States.push_back(std::move(state));
    return true;
}

ProcedureBase* Fsm::GetState(std::type_index type) const
{
    for (const auto& state : m_States)
        if (std::type_index(typeid(*state)) == type)
            return state.get();
    return nullptr;
}

bool Fsm::Start(std::type_index entrance)
{
    if (m_Started)
    {
        Engine::Log::Error("Fsm: the machine has started already.");
        return false;
    }
    ProcedureBase* first = GetState(entrance);
    if (!first)
    {
        Engine::Log::Error("Fsm: the entrance procedure " + TypeName(entrance) + " is not registered.");
        return false;
    }
    // Set before the OnInit calls so that an OnInit that tries to add a state is refused;
    // otherwise m_States would grow while the loop walks it. It is never reset, so a machine
    // starts once.
    m_Started = true;
    for (const auto& state : m_States)
        Guarded("OnInit", *state, [&] { state->OnInit(*this); });
    // Set only after every OnInit has run, so a ChangeState from an OnInit is refused and no state
    // is entered before all are initialised.
    m_Running = true;
    ChangeTo(*first);
    return true;
}

void Fsm::Update(float elapseSeconds, float realElapseSeconds)
{
    if (!m_Running || !m_Current)
        return;
    // The time is added first, so the first OnUpdate after an enter already sees its own elapsed
    // seconds in GetCurrentStateTime.
    m_CurrentStateTime += elapseSeconds;
    m_Current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void Fsm::Shutdown()
{
    if (!m_Started || m_ShuttingDown)
        return;
    // Stays set for good: a second Shutdown, also one called from a hook below, returns at once,
    // and ChangeState is refused from here on.
    m_ShuttingDown = true;
    m_Pending.clear();
    if (m_Current)
        Guarded("OnLeave", *m_Current, [&] { m_Current->OnLeave(*this, true); });
    m_Running = false;
    m_Current = nullptr;
    m_CurrentStateTime = 0;
    for (const auto& state : m_States)
        Guarded("OnDestroy", *state, [&] { state->OnDestroy(*this); });
    // Cleared last, so OnLeave and OnDestroy can still read the shared data.
    m_Data.clear();
}

void Fsm::ChangeState(std::type_index type)
{
    if (!m_Running || m_ShuttingDown)
    {
        Engine::Log::Error("Fsm: cannot change to " + TypeName(type) + ": the machine is not running.");
        return;
    }
    ProcedureBase* next = GetState(type);
    if (!next)
    {
        Engine::Log::Error("Fsm: cannot change to " + TypeName(type) +
                           ": no such procedure is registered; staying in " +
                           (m_Current ? TypeName(typeid(*m_Current)) : std::string("no procedure")) + ".");
        return;
    }
    // Queuing instead of nesting lets the running OnLeave or OnEnter finish before another change
    // begins.
    if (m_Changing)
    {
        m_Pending.push_back(next);
        return;
    }
    ChangeTo(*next);
}

void Fsm::ChangeTo(ProcedureBase& next)
{
    try
    {
        RunChange(next);
        // Counts queued changes only. With a limit of 32, the first change and 32 queued ones run;
        // when chained reaches 33 the rest are dropped and the machine stays in the state entered
        // last.
        for (int chained = 1; !m_Pending.empty() && m_Running; ++chained)
        {
            if (chained > kMaxChainedChanges)
            {
                Engine::Log::Error("Fsm: procedures keep changing state from their enters (" +
                                   std::to_string(kMaxChainedChanges) + " changes in a row); staying in " +
                                   TypeName(typeid(*m_Current)) + ".");
                m_Pending.clear();
                break;
            }
            ProcedureBase* following = m_Pending.front();
            m_Pending.pop_front();
            RunChange(*following);
        }
    }
    catch (...)
    {
        // A throwing hook ends this change; what was asked for meanwhile is dropped with it.
        m_Changing = false;
        // Left in place, these requests would run after some later, unrelated change.
        m_Pending.clear();
        throw;
    }
}

void Fsm::RunChange(ProcedureBase& next)
{
    // While this is set, ChangeState queues. OnLeave still sees the old state and its time;
    // OnEnter sees the new state as current with its time at 0. Changing to the state that is
    // already current runs both hooks on it.
    m_Changing = true;
    if (m_Current)
        m_Current->OnLeave(*this, false);
    m_Current = &next;
    m_CurrentStateTime = 0;
    next.OnEnter(*this);
    m_Changing = false;
}

bool Fsm::RemoveData(std::string_view key)
{
    // The map's transparent comparison accepts the view directly, without building a string for
    // the lookup.
    auto it = m_Data.find(key);
    if (it == m_Data.end())
        return false;
    m_Data.erase(it);
    return true;
}

void Fsm::StoreData(std::string_view key, std::any value)
{
    if (key.empty())
    {
        Engine::Log::Error("Fsm: state data needs a non-empty key.");
        return;
    }
    // An existing value is replaced, even by one of another type; GetData must then ask for the
    // new type.
    auto it = m_Data.find(key);
    if (it != m_Data.end())
        it->second = std::move(value);
    else
        m_Data.emplace(std::string(key), std::move(value));
}

// The pointer leads into the map and is good only until the key is removed or the data is cleared.
const std::any* Fsm::FindData(std::string_view key) const
{
    auto it = m_Data.find(key);
    return it == m_Data.end() ? nullptr : &it->second;
}

void Fsm::ReportWrongDataType(std::string_view key, std::type_index asked, std::type_index held)
{
    Engine::Log::Warning("Fsm: state data '" + std::string(key) + "' holds " + TypeName(held) + ", not the " +
                         TypeName(asked) + " asked for.");
}

}  // namespace Framework

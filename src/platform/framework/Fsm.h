// The state machine that runs the procedures: it owns the registered states, knows the current
// one and how long it has been current, and keeps typed data by key for the states to share.
// Driven by the procedure service; states reach it as the `owner` of their callbacks.
#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Framework
{

class ProcedureBase;

class Fsm
{
public:
    Fsm();
    ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    // Before Start only; a null state, a second state of one type or a late add is refused (logged).
    bool AddState(std::unique_ptr<ProcedureBase> state);
    // OnInit of every state in registration order, then enters `entrance`. Answers false (logged)
    // when the machine ran already or `entrance` is not registered.
    bool Start(std::type_index entrance);
    // Adds to the current state's time, then updates the current state only.
    void Update(float elapseSeconds, float realElapseSeconds);
    // OnLeave(isShutdown = true) of the current state, then OnDestroy of every state. The states
    // themselves live on until the machine is destroyed, so a caller on their stack stays safe.
    void Shutdown();

    bool IsRunning() const { return m_Running; }
    ProcedureBase* GetCurrentState() const { return m_Current; }
    // Game seconds since the current state was entered.
    float GetCurrentStateTime() const { return m_CurrentStateTime; }
    std::size_t GetStateCount() const { return m_States.size(); }
    // States are found by their exact (most derived) type, never by a base they share.
    ProcedureBase* GetState(std::type_index type) const;
    bool HasState(std::type_index type) const { return GetState(type) != nullptr; }
    template <class T>
    T* GetState() const
    {
        return static_cast<T*>(GetState(typeid(T)));
    }
    template <class T>
    bool HasState() const
    {
        return HasState(typeid(T));
    }

    // Runs the current state's OnLeave(false), then the new state's OnEnter, before returning.
    // A change asked for while another is running (from an OnEnter or OnLeave) waits and runs
    // right after it, in the order asked. An unregistered type, a stopped machine or a chain of
    // changes that never settles is refused with an error line; the machine stays where it is.
    void ChangeState(std::type_index type);
    template <class T>
    void ChangeState()
    {
        ChangeState(typeid(T));
    }

    // Typed data by key; an empty key is refused (logged). Text of any form (literal, view) is
    // kept as a std::string copy, so read it back with GetData<std::string>.
    template <class T>
    void SetData(std::string_view key, T&& value)
    {
        using Stored = std::conditional_t<std::is_convertible_v<std::decay_t<T>, std::string_view>,
                                          std::string, std::decay_t<T>>;
        StoreData(key, std::any(Stored(std::forward<T>(value))));
    }
    // None when the key is absent, or (logged) when it holds another type than T.
    template <class T>
    std::optional<T> GetData(std::string_view key) const
    {
        const std::any* stored = FindData(key);
        if (!stored)
            return std::nullopt;
        if (const T* value = std::any_cast<T>(stored))
            return *value;
        ReportWrongDataType(key, typeid(T), stored->type());
        return std::nullopt;
    }
    bool HasData(std::string_view key) const { return FindData(key) != nullptr; }
    // Answers whether the key was there.
    bool RemoveData(std::string_view key);

    // Readable name of a type for log lines.
    static std::string TypeName(std::type_index type);

private:
    // Runs `next` and then every change asked for meanwhile.
    void ChangeTo(ProcedureBase& next);
    void RunChange(ProcedureBase& next);
    void StoreData(std::string_view key, std::any value);
    const std::any* FindData(std::string_view key) const;
    static void ReportWrongDataType(std::string_view key, std::type_index asked, std::type_index held);

    std::vector<std::unique_ptr<ProcedureBase>> m_States;
    ProcedureBase* m_Current = nullptr;
    float m_CurrentStateTime = 0;
    bool m_Started = false;
    bool m_Running = false;
    bool m_Changing = false;
    bool m_ShuttingDown = false;
    std::deque<ProcedureBase*> m_Pending;
    std::map<std::string, std::any, std::less<>> m_Data;
};

}  // namespace Framework

// A routine: a C++20 coroutine that runs over several frames, started by the RoutineScheduler.
//   Routine Blink(Image& image) { for (;;) { image.SetEnabled(!image.IsEnabled()); co_await
//   WaitForSeconds(0.5f); } } GetWorld().GetRoutines().StartRoutine(*this, Blink(image));
// A routine can co_await the waits of RoutineWait.h and other routines (the outer one resumes
// when the inner one ends; an exception leaving the inner one is rethrown in the outer one).
// Stopping destroys the coroutine frames, so locals are destructed without the code resuming.
// Hazard: a lambda coroutine must not capture what dies before the routine ends (its captures
// live in the lambda object, not in the coroutine frame); prefer member functions or parameters.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/RoutineWait.h"

namespace Engine
{
class Component;
class RoutineScheduler;
struct ObjectToken;

class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Holds a body that has not been started or awaited yet.
    explicit operator bool() const { return static_cast<bool>(m_Handle); }

    struct WaitAwaiter
    {
        promise_type* root;
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter
    {
        promise_type* outer;
        bool await_ready() const noexcept;
        void await_suspend(Handle handle) noexcept;
        void await_resume();
    };

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        WaitAwaiter await_transform(RoutineWait wait) { return {root, std::move(wait)}; }
        NestedAwaiter await_transform(Routine&& inner);
        NestedAwaiter await_transform(Routine& inner) { return await_transform(std::move(inner)); }
        // Only the waits above and routines can be awaited: anything else would resume outside
        // the frame order.

        // The chain of nested routines.
        promise_type* root = this;
        Handle parent;  // resumed when this one ends
        Handle child;   // the routine this one awaits; owned
        std::exception_ptr exception;

        // Scheduling state, kept on the root only.
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::shared_ptr<ObjectToken> ownerToken;
        RoutineWait wait;
        double until = 0;
        std::int64_t readyFrame = 0;
        std::uint64_t readyFixedStep = 0;
        std::coroutine_handle<> leaf;  // the innermost suspended routine: resumed next
        std::coroutine_handle<> next;  // set by the awaiters: what the scheduler resumes now
        bool waiting = false;
        bool running = false;
        bool stopRequested = false;
    };

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle Release() { return std::exchange(m_Handle, {}); }

    Handle m_Handle;
};

}  // namespace Engine

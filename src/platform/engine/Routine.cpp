/*
 * Links nested coroutine frames into a chain in which the awaiting routine owns the one it awaits,
 * and the root carries the scheduling state. The awaiters resume nothing themselves: they leave
 * the frame to run in root->next, and a null there hands control back to the scheduler's loop.
 */
#include "platform/engine/Routine.h"

namespace Engine
{

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
        m_Handle.destroy();
}

// Destroying a root therefore frees the whole chain below it.
Routine::promise_type::~promise_type()
{
    if (child)
        child.destroy();
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& inner)
{
    if (child)
        child.destroy();
    child = inner.Release();
    return {this};
}

void Routine::WaitAwaiter::await_suspend(Handle handle) noexcept
{
    root->wait = std::move(wait);
    root->leaf = handle;
    root->next = {};
    root->waiting = true;
}

bool Routine::NestedAwaiter::await_ready() const noexcept
{
    // An empty inner routine has nothing to run, so the outer one continues without suspending.
    return !outer->child;
}

void Routine::NestedAwaiter::await_suspend(Handle handle) noexcept
{
    promise_type& inner = outer->child.promise();
    inner.root = outer->root;
    inner.parent = handle;
    outer->root->leaf = outer->child;
    outer->root->next = outer->child;
}

void Routine::NestedAwaiter::await_resume()
{
    std::exception_ptr failure;
    if (outer->child)
    {
        // Copied out first, since destroying the frame destroys its exception pointer.
        failure = outer->child.promise().exception;
        outer->child.destroy();
        outer->child = {};
    }
    if (failure)
        std::rethrow_exception(failure);
}

void Routine::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    promise_type& self = handle.promise();
    self.root->next = self.parent;  // null for the root: the scheduler sees it done
}

}  // namespace Engine

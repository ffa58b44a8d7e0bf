// ObjectPool<T>: a last-in-first-out stack of reusable objects with optional get/release hooks.
// Standard library only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Mirova
{

// Objects leave the pool as unique_ptr, so an object keeps its address while it is in use and
// cannot be released twice. Main thread only.
template <typename T>
class ObjectPool
{
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease))
    {
    }

    // The most recently released object, or a new default-constructed one.
    std::unique_ptr<T> Get()
    {
        std::unique_ptr<T> element;
        if (m_Stack.empty())
        {
            element = std::make_unique<T>();
            ++m_CountAll;
        }
        else
        {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet)
            m_ActionOnGet(*element);
        return element;
    }

    // A null element is ignored.
    void Release(std::unique_ptr<T> element)
    {
        if (!element)
            return;
        if (m_ActionOnRelease)
            m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    // Objects ever created by the pool; those resting in it; those handed out and not returned.
    int countAll() const { return m_CountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return m_CountAll - countInactive(); }

private:
    std::vector<std::unique_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int m_CountAll = 0;
};

}  // namespace Mirova

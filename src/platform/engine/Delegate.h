// Engine::Delegate<R(Args...)>: a callable with an identity, so a callback registered somewhere can
// later be removed with an equal copy. Header-only; standard library only.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine
{

template <typename Signature>
class Delegate;

// Identity rules:
// - Bind(target, method): (target address, method pointer bytes); two binds of one object and one
//   method compare equal, whether the method is called through a const or a non-const pointer.
// - a plain function pointer: its address.
// - FromFunction(owner, key, f): (owner, key), chosen by the caller.
// - any other callable (a lambda): a fresh identity, shared by the delegate's copies only.
// - empty delegates compare equal to each other.
// Bind keeps a raw pointer: the target must outlive every copy that may still be called.
template <typename R, typename... Args>
class Delegate<R(Args...)>
{
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& f)
    {
        using Fn = std::remove_cvref_t<F>;
        if (IsNull(f))
            return;
        if constexpr (std::is_function_v<Fn>)
            m_Identity = MakeIdentity(Kind::FreeFunction, nullptr, &f);
        else if constexpr (std::is_pointer_v<Fn> && std::is_function_v<std::remove_pointer_t<Fn>>)
            m_Identity = MakeIdentity(Kind::FreeFunction, nullptr, f);
        else
            m_Identity = MakeIdentity(Kind::Unique, nullptr, NextUniqueKey());
        m_Call = std::forward<F>(f);
    }

    template <typename T>
    static Delegate Bind(T* target, R (T::*method)(Args...))
    {
        return MakeBound(target, method);
    }

    template <typename T>
    static Delegate Bind(const T* target, R (T::*method)(Args...) const)
    {
        return MakeBound(target, method);
    }

    // An explicit identity: every delegate made with the same (owner, key) compares equal, whatever
    // it calls. Used where a callback is a lambda but must be removable by its owner later.
    template <typename F>
    static Delegate FromFunction(const void* owner, std::uintptr_t key, F&& f)
    {
        Delegate d(std::forward<F>(f));
        if (d)
            d.m_Identity = MakeIdentity(Kind::Explicit, owner, key);
        return d;
    }

    explicit operator bool() const noexcept { return static_cast<bool>(m_Call); }

    // Calling an empty delegate throws std::bad_function_call.
    R operator()(Args... args) const { return m_Call(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const noexcept { return m_Identity == other.m_Identity; }

private:
    enum class Kind : std::uint8_t
    {
        Empty,
        Unique,
        FreeFunction,
        Bound,
        Explicit,
    };

    // Room for a member function pointer of any common ABI (two words here, up to three elsewhere).
    static constexpr std::size_t kKeyBytes = 4 * sizeof(void*);

    struct Identity
    {
        Kind kind = Kind::Empty;
        const void* target = nullptr;
        std::array<unsigned char, kKeyBytes> key{};
        bool operator==(const Identity&) const = default;
    };

    template <typename K>
    static Identity MakeIdentity(Kind kind, const void* target, const K& key)
    {
        static_assert(sizeof(K) <= kKeyBytes, "callback key does not fit the delegate identity");
        Identity id;
        id.kind = kind;
        id.target = target;
        std::memcpy(id.key.data(), &key, sizeof(K));
        return id;
    }

    template <typename T, typename Method>
    static Delegate MakeBound(T* target, Method method)
    {
        if (target == nullptr || method == nullptr)
            return {};
        Delegate d;
        d.m_Identity = MakeIdentity(Kind::Bound, target, method);
        d.m_Call = [target, method](Args... args) -> R
        { return (target->*method)(std::forward<Args>(args)...); };
        return d;
    }

    static std::uintptr_t NextUniqueKey()
    {
        static std::atomic<std::uintptr_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    // Null function pointers and empty function objects make an empty delegate.
    template <typename F>
    static bool IsNull(const F& f)
    {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
            return f == nullptr;
        else if constexpr (requires { f.operator bool(); })
            return !f.operator bool();
        else
            return false;
    }

    std::function<R(Args...)> m_Call;
    Identity m_Identity;
};

}  // namespace Engine

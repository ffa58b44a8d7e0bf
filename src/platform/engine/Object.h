// Base of everything the world owns (scene objects, components, assets) and the weak
// reference `Ref<T>` that answers null once its object is gone.
#pragma once

#include <memory>

namespace Engine
{

class Object;

// Shared between an object and every reference to it; `object` turns null when the object
// is destroyed, so references never dangle.
struct ObjectToken
{
    Object* object = nullptr;
};

class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_InstanceId; }
    const std::shared_ptr<ObjectToken>& GetToken() const { return m_Token; }

protected:
    // Called by the owner when the object is gone for good but its memory is not yet freed.
    void InvalidateToken() { m_Token->object = nullptr; }

private:
    int m_InstanceId;
    std::shared_ptr<ObjectToken> m_Token;
};

// A weak reference: Get() answers null once the object was destroyed.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }

    void Reset(T* object = nullptr)
    {
        m_Ptr = object;
        m_Token = object ? static_cast<const Object*>(object)->GetToken() : nullptr;
    }
    T* Get() const { return (m_Token && m_Token->object) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Ptr = nullptr;
    std::shared_ptr<ObjectToken> m_Token;
};

}  // namespace Engine

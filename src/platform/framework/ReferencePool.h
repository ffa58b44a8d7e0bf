// Pools of small records (notification arguments, form inputs) by type: Acquire takes a
// cleared record or makes one, Release clears it and keeps it for the next Acquire.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>

namespace Framework
{

class IReference
{
public:
    virtual ~IReference() = default;
    // Back to the state of a fresh record; called on release.
    virtual void Clear() = 0;
};

struct ReferencePoolInfo
{
    std::string typeName;
    int unusedCount = 0;
    int usingCount = 0;
    int acquireCount = 0;
    int releaseCount = 0;
    int addCount = 0;
};

class ReferencePool
{
public:
    template <class T>
        requires std::is_base_of_v<IReference, T>
    static T* Acquire()
    {
        return static_cast<T*>(Acquire(typeid(T), [] { return std::unique_ptr<IReference>(new T()); }));
    }

    // Clears the record and keeps it. Releasing null, or a record that is already back in
    // its pool, is refused with an error log line.
    static void Release(IReference* reference);

    template <class T>
    static ReferencePoolInfo GetInfo()
    {
        return GetInfo(typeid(T));
    }
    static ReferencePoolInfo GetInfo(std::type_index type);
    // Frees every unused record of every type.
    static void ClearAll();

private:
    static IReference* Acquire(std::type_index type, const std::function<std::unique_ptr<IReference>()>& make);
};

}  // namespace Framework

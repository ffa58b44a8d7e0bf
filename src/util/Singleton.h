// Singleton<T>: one process-wide T, made with its default constructor on first use. A class
// either derives from Singleton<T> (so T::Instance() reads well) or is used as Singleton<T>.
#pragma once

#include <memory>

namespace Mirova
{

// Main thread only; no locking. DestroyInstance ends the object: references taken from
// Instance() before it dangle, and the next Instance() makes a fresh T.
// T's constructor may be private when T befriends Singleton<T>.
template <typename T>
class Singleton
{
public:
    static T& Instance()
    {
        if (!s_instance)
            s_instance.reset(new T());
        return *s_instance;
    }

    static T& CreateInstance() { return Instance(); }
    static void DestroyInstance() { s_instance.reset(); }
    static bool HasInstance() { return s_instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    inline static std::unique_ptr<T> s_instance;
};

}  // namespace Mirova

// ComponentSingleton<T>: one T living as a component on its own persistent scene object in
// the current world. Destroying the holder object is allowed: the next Instance() makes a
// fresh one (T's Awake runs inside that call).
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Mirova
{

template <typename T>
class ComponentSingleton
{
public:
    static T* Instance()
    {
        if (!mInstanceHolder)
        {
            DestoryInstance();
            CreateInstance();
        }
        return mInstance.Get();
    }

    static T* CreateInstance()
    {
        if (!mInstance)
        {
            Engine::World* world = Engine::World::Current();
            if (!world)
                return nullptr;
            Engine::SceneObject* holder = world->CreateObject(T::kTypeName);
            holder->SetPersistent(true);
            mInstanceHolder.Reset(holder);
            mInstance.Reset(holder->AddComponent<T>());
        }
        return mInstance.Get();
    }

    static void DestoryInstance()
    {
        mInstance.Reset();
        if (Engine::SceneObject* holder = mInstanceHolder.Get())
            holder->GetWorld().Destroy(holder);
        mInstanceHolder.Reset();
    }

    static bool HasInstance() { return static_cast<bool>(mInstance); }

private:
    inline static Engine::Ref<T> mInstance;
    inline static Engine::Ref<Engine::SceneObject> mInstanceHolder;
};

}  // namespace Mirova

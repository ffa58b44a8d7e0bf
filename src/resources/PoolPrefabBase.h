// PoolPrefabBase: the base of every object the pool manager hands out and takes back. Its
// AssetId names the pool the object belongs to (normally its template's asset id). The pool
// calls, in this order: OnInit once when it creates the copy, OnSpawn each time it hands the
// copy out, OnDeSpawn each time it takes the copy back. All three do nothing here.
#pragma once

#include "platform/engine/Component.h"

namespace Mirova
{

class PrefabPoolManager;

class PoolPrefabBase : public Engine::Component
{
    MIROVA_COMPONENT(PoolPrefabBase)

public:
    // Template fields "AssetId" and "PoolCount".
    void VisitFields(Engine::FieldVisitor& v) override;

    virtual void OnInit(PrefabPoolManager& /*manager*/) {}
    virtual void OnSpawn(PrefabPoolManager& /*manager*/) {}
    virtual void OnDeSpawn(PrefabPoolManager& /*manager*/) {}

    int AssetId = 0;
    int PoolCount = 1;
};

}  // namespace Mirova

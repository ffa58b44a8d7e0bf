/*
 * Counts game time each frame and, once the delay is over, removes the object directly or runs a
 * coroutine that fades its mesh first. Start captures the mesh colours, Fade overwrites them and
 * Remove puts them back, so Start must run before either. Both the immediate path and the fade end
 * in Remove, which chooses between returning to the pool and destroying.
 */
#include "resources/AutoDestroy.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "resources/PoolPrefabBase.h"
#include "resources/PrefabPoolManager.h"

namespace Mirova
{

void AutoDestroy::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("delayTime", delayTime);
    v.Field("fadout", fadout);
}

void AutoDestroy::Start()
{
    prefabPool.Reset(GetSceneObject().GetComponent<PoolPrefabBase>());
    mMeshFilter.Reset(GetSceneObject().GetComponent<Engine::MeshFilter>());
    if (const Engine::MeshFilter* filter = mMeshFilter.Get())
    {
        const Engine::Mesh& mesh = *filter->GetSharedMesh();
        // A mesh without colours gets one white entry per vertex, since the fade needs entries to
        // write alpha into: 24 vertices give 24 whites.
        mVertexColors = mesh.colors.empty()
                            ? std::vector<Engine::Color>(static_cast<std::size_t>(mesh.vertexCount),
                                                         Engine::Color::White())
                            : mesh.colors;
        // Kept apart from the working list, because a mesh that had no colours must get its empty
        // list back, not the whites.
        m_StartMeshColors = mesh.colors;
        m_StartVertexColors = mVertexColors;
    }
}

void AutoDestroy::Update()
{
    time += GetWorld().GetTime().deltaTime;
    if (time < delayTime)
        return;
    if (!fadout)
    {
        Remove();
        return;
    }
    // Update keeps running during the fade; without this flag it would start another routine every
    // frame.
    if (!m_Fading)
    {
        m_Fading = true;
        GetWorld().GetRoutines().StartRoutine(*this, Fade());
    }
}

void AutoDestroy::OnDisable()
{
    // Disabling stops the fade routine; it starts over when the object is back.
    m_Fading = false;
}

Engine::Routine AutoDestroy::Fade()
{
    // Without a mesh filter or any vertices there is nothing to fade, so removal comes at once.
    if (!mMeshFilter || mVertexColors.empty())
    {
        Remove();
        co_return;
    }
    float t = 0;
    while (t < kFadeDuration)
    {
        // Alpha falls linearly with t: 0.25 seconds in, it is 1 - 0.25 / 1 = 0.75.
        for (Engine::Color& color : mVertexColors)
            color.a = 1 - t / kFadeDuration;
        if (Engine::MeshFilter* filter = mMeshFilter.Get())
            filter->GetSharedMesh()->colors = mVertexColors;
        co_await Engine::NextFrame();
        t += GetWorld().GetTime().deltaTime;
    }
    Remove();
}

void AutoDestroy::Remove()
{
    PoolPrefabBase* pooled = prefabPool.Get();
    if (!pooled)
    {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    // The reset comes before Despawn, so the pool receives a copy whose delay counts from zero
    // again.
    time = 0;
    m_Fading = false;
    if (Engine::MeshFilter* filter = mMeshFilter.Get())
    {
        filter->GetSharedMesh()->colors = m_StartMeshColors;
        mVertexColors = m_StartVertexColors;
    }
    if (PrefabPoolManager* manager = PrefabPoolManager::Instance())
        manager->Despawn(pooled);
    else
        Engine::Log::Warning("AutoDestroy: no pool manager to take '" + GetSceneObject().GetName() +
                             "' back.");
}

}  // namespace Mirova

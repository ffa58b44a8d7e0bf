/*
 * Defers layout to the end of the frame through a coroutine started on enable, rebuilding its own
 * element's layout before the world's.
 */
#include "ui/RebuildLayoutOnEnable.h"

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UILayout.h"

namespace Mirova
{

void RebuildLayoutOnEnable::OnEnable()
{
    GetWorld().GetRoutines().StartRoutine(*this, RebuildAtEndOfFrame());
}

void RebuildLayoutOnEnable::OnDestroy()
{
    // Without this a routine still waiting would resume on a destroyed component.
    GetWorld().GetRoutines().StopAll(*this);
}

Engine::Routine RebuildLayoutOnEnable::RebuildAtEndOfFrame()
{
    co_await Engine::WaitForEndOfFrame();
    Engine::UILayout::ForceRebuild(GetSceneObject());
    Engine::UILayout::RebuildAll(GetWorld());
}

}  // namespace Mirova

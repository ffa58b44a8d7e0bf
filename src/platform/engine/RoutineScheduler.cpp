#include "platform/engine/RoutineScheduler.h"

namespace Engine
{
void RoutineScheduler::ResumeFrame() { (void)m_World; }
void RoutineScheduler::ResumeFixedStep() {}
void RoutineScheduler::ResumeEndOfFrame() {}
void RoutineScheduler::StopAll(const Component&) {}
}  // namespace Engine

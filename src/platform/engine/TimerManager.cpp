#include "platform/engine/TimerManager.h"

namespace Engine
{
void TimerManager::Tick(float, float) { (void)m_World; }
}  // namespace Engine

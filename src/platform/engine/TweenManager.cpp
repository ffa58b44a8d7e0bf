#include "platform/engine/TweenManager.h"

namespace Engine
{
void TweenManager::Tick(float, float) { (void)m_World; }
}  // namespace Engine

#include "gameplay/PlayerManager.h"

namespace Mirova
{

void PlayerManager::Awake()
{
    s_Instance.Reset(this);
}

void PlayerManager::OnDestroy()
{
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

}  // namespace Mirova

#include "gameplay/DressRoomManager.h"

namespace Mirova
{

void DressRoomManager::Awake()
{
    s_Instance.Reset(this);
}

void DressRoomManager::OnDestroy()
{
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

}  // namespace Mirova

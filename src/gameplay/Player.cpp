#include "gameplay/Player.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

void Player::VisitFields(Engine::FieldVisitor& v)
{
    CharacterBase::VisitFields(v);
    v.Field("Head", Head);
}

void Player::Start()
{
    UserProxy* user = ProxyManager::UserProxy();
    if (!user)
    {
        Engine::Log::Warning("Player: no user proxy is registered; the model keeps the pieces it wears.");
        return;
    }
    ChangeBody(user->SelectingBody());
    ChangeEyebrow(user->SelectingEyebrow());
    ChangeEye(user->SelectingEye());
}

}  // namespace Mirova

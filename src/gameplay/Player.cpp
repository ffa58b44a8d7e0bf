/*
 * Dresses the player's model from the selections in the user proxy, at Start and whenever
 * WearSelected is called. Hair goes through a lookup first, because ChangeHair is given a
 * body-part row's id, while body, eyebrows and eyes pass their selected values straight on.
 */
#include "gameplay/Player.h"

#include <fmt/format.h>

#include "data/rows/DRBodyParts.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

namespace
{
// A missing table and an item without a row both answer null, so WearSelected handles them alike
// and still changes the other pieces.
const DRBodyParts* HairRowOf(const UserProxy& user)
{
    const auto* table = user.BodyPartsTable();
    const int item = user.SelectingHair();
    return table ? table->GetDataRow([item](const DRBodyParts& r) { return r.BelongItem == item; }) : nullptr;
}
}  // namespace

void Player::VisitFields(Engine::FieldVisitor& v)
{
    CharacterBase::VisitFields(v);
    v.Field("Head", Head);
}

void Player::Start()
{
    WearSelected();
}

void Player::WearSelected()
{
    UserProxy* user = ProxyManager::UserProxy();
    if (!user)
    {
        Engine::Log::Warning("Player: no user proxy is registered; the model keeps the pieces it wears.");
        return;
    }
    // Hair pieces are body-part rows of their own; the one that belongs to the selected hair item.
    if (const DRBodyParts* hair = HairRowOf(*user))
        ChangeHair(hair->Id());
    else
        Engine::Log::Warning(fmt::format(
            "Player: hair item {0} has no body-part row; the hair is left as it is.", user->SelectingHair()));
    ChangeBody(user->SelectingBody());
    ChangeEyebrow(user->SelectingEyebrow());
    ChangeEye(user->SelectingEye());
}

}  // namespace Mirova

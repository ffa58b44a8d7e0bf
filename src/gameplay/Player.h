// Player: the player's model. When it starts (the frame after it is made, once the level has
// put the base pieces on) it takes the hair, body (with its skin), eyebrows and eyes the player
// selected, read from the user proxy; without a registered user proxy it keeps what it wears.
//
// Template field: "Head" (object path of the head point the main form places marks at).
#pragma once

#include "gameplay/CharacterBase.h"

namespace Mirova
{

class Player final : public CharacterBase
{
    MIROVA_COMPONENT(Player)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Puts on the selected hair, body with skin, eyebrows and eyes now (the shop calls it after a
    // choice). A hair item without a body-part row is logged and the hair left as it is.
    void WearSelected();

    Engine::Ref<Engine::SceneObject> Head;

protected:
    void Start() override;
};

}  // namespace Mirova

// ChangePattern: one station on the runway — a trigger volume with one clothes type. A model
// walking in tells the level controller (the player starts the station's choice, the rival its
// pick).
#pragma once

#include "platform/engine/Component.h"
#include "shell/Enums.h"

namespace Mirova
{

class ChangePattern final : public Engine::Component
{
    MIROVA_COMPONENT(ChangePattern)

public:
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* EnemyTag = "Enemy";

    void VisitFields(Engine::FieldVisitor& v) override;

    ClothesType clothesType = ClothesType::Hair;

protected:
    void OnTriggerEnter(Engine::SceneObject& other) override;
};

}  // namespace Mirova

// LevelEnd: the final stage's trigger. The player's model walking in while the level runs ends
// the level (PlayerManager::LevelEnd); the level end clears the running flag, so it fires once
// per level. Needs a trigger collider on the same object.
#pragma once

#include "platform/engine/Component.h"

namespace Mirova
{

class LevelEnd final : public Engine::Component
{
    MIROVA_COMPONENT(LevelEnd)

public:
    static constexpr const char* PlayerTag = "Player";

protected:
    void OnTriggerEnter(Engine::SceneObject& other) override;
};

}  // namespace Mirova

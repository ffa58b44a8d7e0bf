// Fuzz target: object templates (scene and prefab JSON) built into a fresh World, with every
// engine, framework and game component type registered so their fields are read too.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "shell/GameComponents.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::RegisterEngineComponents();
    Mirova::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::json objectTemplate = nlohmann::json::parse(MirovaFuzz::AsText(data, size), nullptr, false);
    if (objectTemplate.is_discarded())
        return 0;
    Engine::World world;
    world.Instantiate(objectTemplate, nullptr, "fuzz.prefab");
    return 0;
}

// Loading the start scene: the framework's services, GameEntry and the procedure service, whose
// procedures then load the game's data.
#pragma once

namespace Engine
{
class World;
}

namespace MirovaApp
{

// Loads Scenes/Launcher from the resource root and runs frames until it is in (GameEntry has
// started, the procedure machine has entered its first procedure). False (and
// logged) when the scene is missing or broken; the program then runs an empty world.
bool LoadStartScene(Engine::World& world);

}  // namespace MirovaApp

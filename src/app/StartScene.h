// Loading the start scene: the framework's services, GameEntry and the procedure service, whose
// procedures then load the game's data.
#pragma once

#include <string>

namespace Engine
{
class World;
}

namespace MirovaApp
{

// The start-up check of the resource root, made before anything runs: it is a folder holding
// the start scene. Empty when so, else one line naming the tree and the reason ("cannot use
// the resource tree '/x': it does not exist").
std::string CheckResourceTree();

// Loads Scenes/Launcher from the resource root and runs frames until it is in (GameEntry has
// started, the procedure machine has entered its first procedure). False (and logged) when
// the scene is missing or broken; the program then stops with a failure.
bool LoadStartScene(Engine::World& world);

}  // namespace MirovaApp

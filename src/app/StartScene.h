// Loading the start scene (the framework's services and GameEntry) and, until the start-up
// procedures arrive, the one load they would make first: the asset table.
#pragma once

namespace Engine
{
class World;
}

namespace MirovaApp
{

// Loads Scenes/Launcher from the resource root and runs frames until it is in. False (and
// logged) when the scene is missing or broken; the program then runs an empty world.
bool LoadStartScene(Engine::World& world);

// Asks the resource service for Configs/AssetTable.xml and hands it to the asset table
// when it arrives; a missing or malformed file is logged and the game goes on.
void RequestAssetTable();

}  // namespace MirovaApp

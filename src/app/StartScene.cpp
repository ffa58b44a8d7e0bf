/*
 * Checks the resource tree and brings in the start scene, with both steps looking up the same
 * scene name. The check only builds a message and changes nothing in the world. The load ticks the
 * world by zero seconds, so frames run while game time stands still.
 */
#include "StartScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace MirovaApp
{
namespace
{
constexpr const char* kStartScene = "Scenes/Launcher";
// Bounds the wait, so a load that never finishes ends as a failure instead of a hang.
constexpr int kMaxStartFrames = 100;
}  // namespace

std::string CheckResourceTree()
{
    namespace fs = std::filesystem;
    const fs::path root = Engine::DataPaths::GetResourceRoot();
    std::error_code ec;
    // Used only in the message; `ec` is set anew by the status call below.
    const fs::path shown = root.empty() ? root : fs::absolute(root, ec).lexically_normal();
    const fs::file_status status = fs::status(root, ec);
    // The first reason found wins, and each test relies on the ones before it.
    std::string why;
    if (root.empty())
        why = "no resource tree is set";
    else if (!fs::exists(status))
        why = ec && ec != std::errc::no_such_file_or_directory ? "it cannot be reached: " + ec.message()
                                                               : "it does not exist";
    else if (!fs::is_directory(status))
        why = "it is not a folder";
    else if (!Engine::BuiltinResources::Resolve(kStartScene, Engine::AssetType::Scene, "scene", nullptr))
        why = std::string("it has no start scene (") + kStartScene + ".scene)";
    return why.empty() ? std::string() : "cannot use the resource tree '" + shown.string() + "': " + why;
}

bool LoadStartScene(Engine::World& world)
{
    std::string error;
    auto scene = Engine::BuiltinResources::Load<Engine::SceneAsset>(kStartScene, "scene", &error);
    if (!scene)
    {
        Engine::Log::Error("The start scene cannot be loaded: " + error);
        return false;
    }
    auto op = world.GetScenes().LoadSceneAsync(scene);
    for (int i = 0; i < kMaxStartFrames && !op->IsDone(); ++i)
        world.Tick(0);
    // Also covers running out of frames, when the load has neither failed nor finished.
    if (op->HasFailed() || !op->IsDone())
    {
        Engine::Log::Error("The start scene did not load: " + op->GetError());
        return false;
    }
    world.Tick(0);  // the start-up procedures are under way from here
    return true;
}

}  // namespace MirovaApp

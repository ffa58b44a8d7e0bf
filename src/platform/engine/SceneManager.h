// Scenes: named groups of root objects loaded from scene files. Loads are additive and
// spread over frames (a few roots per frame, before Update); unloading destroys the scene's
// non-persistent roots at the end of the frame.
//
// Scene file: { "name": "Catwalk", "roots": [ <object template>, ... ] }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class SceneAsset;
class World;

class SceneLoadOperation
{
public:
    const std::string& GetSceneName() const { return m_SceneName; }
    // Built roots over all roots; held below 0.9 while activation is not allowed.
    float GetProgress() const;
    bool IsDone() const { return m_Done; }
    bool HasFailed() const { return !m_Error.empty(); }
    const std::string& GetError() const { return m_Error; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string m_SceneName;
    std::shared_ptr<SceneAsset> m_Asset;
    int m_SceneId = 0;
    std::size_t m_Built = 0;
    std::size_t m_Total = 0;
    bool m_Done = false;
    std::string m_Error;
};

class SceneManager
{
public:
    static constexpr std::size_t kRootsPerFrame = 4;

    explicit SceneManager(World& world) : m_World(world) {}

    // Starts an additive load; the scene counts as loaded once the operation is done.
    // A scene of that name that is loaded or loading already fails the operation at once.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::shared_ptr<SceneAsset> asset);
    // False when no scene of that name is loaded.
    bool UnloadScene(std::string_view sceneName);
    std::vector<std::string> GetLoadedSceneNames() const;
    bool IsLoaded(std::string_view sceneName) const;
    // Some load has roots still to build.
    bool IsLoading() const { return !m_Loading.empty(); }
    // 0 when not loaded.
    int GetSceneId(std::string_view sceneName) const;
    // The scene file name of a path: no folders, no extension.
    static std::string SceneNameOf(std::string_view path);

    // One frame of loading work (the world calls it).
    void Step();

private:
    struct LoadedScene
    {
        std::string name;
        int id;
    };
    World& m_World;
    std::vector<LoadedScene> m_Loaded;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_Loading;
    int m_NextSceneId = 1;
};

}  // namespace Engine

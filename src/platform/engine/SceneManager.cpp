/*
 * Loads scenes a few roots at a time and keeps track of which are loaded. LoadSceneAsync checks
 * the request and queues an operation, Step builds its roots, and the finished operation moves
 * from m_Loading to m_Loaded. The caller follows progress through the shared operation, which also
 * carries any error.
 */
#include "platform/engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{

float SceneLoadOperation::GetProgress() const
{
    if (m_Done)
        return 1.0f;
    // A scene without roots counts as fully built. 3 of 4 roots give 0.75; with all built, the
    // caps keep 1 for a finished operation.
    float built = m_Total == 0 ? 1.0f : static_cast<float>(m_Built) / static_cast<float>(m_Total);
    return allowSceneActivation ? std::min(built, 0.99f) : std::min(built, 0.9f);
}

std::string SceneManager::SceneNameOf(std::string_view path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // "Scenes/Catwalk.json" gives "Catwalk" and "a.b.json" gives "a.b". A leading dot is part of
    // the name, so ".json" stays whole.
    std::size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::shared_ptr<SceneAsset> asset)
{
    auto op = std::make_shared<SceneLoadOperation>();
    if (!asset)
    {
        op->m_Error = "No scene asset.";
        // A failed operation is also done, so a caller waiting on IsDone gets out and must check
        // HasFailed. It never enters m_Loading.
        op->m_Done = true;
        return op;
    }
    op->m_SceneName = SceneNameOf(asset->GetName());
    bool busy = IsLoaded(op->m_SceneName) ||
                std::any_of(m_Loading.begin(), m_Loading.end(),
                            [&](const auto& other) { return other->m_SceneName == op->m_SceneName; });
    if (busy)
    {
        op->m_Error = "Scene '" + op->m_SceneName + "' is loaded already.";
        op->m_Done = true;
        return op;
    }
    const nlohmann::json& json = asset->GetJson();
    auto roots = json.find("roots");
    if (roots != json.end() && !roots->is_array())
    {
        op->m_Error = "Scene '" + op->m_SceneName + "': \"roots\" must be a list of objects.";
        op->m_Done = true;
        return op;
    }
    op->m_Total = roots == json.end() ? 0 : roots->size();
    // Holding the asset keeps the JSON alive for the frames in which Step reads it.
    op->m_Asset = std::move(asset);
    // Ids start at 1, as GetSceneId answers 0 for a scene that is not loaded.
    op->m_SceneId = m_NextSceneId++;
    m_Loading.push_back(op);
    return op;
}

void SceneManager::Step()
{
    if (m_Loading.empty())
        return;
    auto loading = m_Loading;  // an object built below may start or unload scenes
    for (auto& op : loading)
    {
        const nlohmann::json& json = op->m_Asset->GetJson();
        auto roots = json.find("roots");
        int previousScene = m_World.GetActiveScene();
        // The scene being built is the active one only during its own roots; the previous one is
        // restored before the next operation.
        m_World.SetActiveScene(op->m_SceneId);
        // Ten roots take three steps: 4, 4 and 2. Without a "roots" key m_Total is 0, so the end
        // iterator is not dereferenced.
        for (std::size_t n = 0; n < kRootsPerFrame && op->m_Built < op->m_Total; ++n)
        {
            m_World.Instantiate((*roots)[op->m_Built], nullptr, op->m_Asset->GetName());
            ++op->m_Built;
        }
        m_World.SetActiveScene(previousScene);
        // While activation is not allowed, a fully built operation stays queued and is checked
        // again each step.
        if (op->m_Built >= op->m_Total && op->allowSceneActivation)
        {
            op->m_Done = true;
            m_Loaded.push_back({op->m_SceneName, op->m_SceneId});
            std::erase(m_Loading, op);
        }
    }
}

bool SceneManager::UnloadScene(std::string_view sceneName)
{
    auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(), [&](const auto& s) { return s.name == sceneName; });
    if (it == m_Loaded.end())
        return false;
    m_World.DestroyScene(it->id);
    // The name is free at once, and a new load of it gets a new id.
    m_Loaded.erase(it);
    return true;
}

std::vector<std::string> SceneManager::GetLoadedSceneNames() const
{
    std::vector<std::string> names;
    for (const auto& s : m_Loaded)
        names.push_back(s.name);
    return names;
}

bool SceneManager::IsLoaded(std::string_view sceneName) const { return GetSceneId(sceneName) != 0; }

int SceneManager::GetSceneId(std::string_view sceneName) const
{
    for (const auto& s : m_Loaded)
        if (s.name == sceneName)
            return s.id;
    return 0;
}

}  // namespace Engine

// SpriteAtlasManager: the sprite atlases by asset id (AtlasID), through which screens get their
// icons. An atlas is loaded, the first time one of its sprites is asked for, from its asset-table
// entry (its index, Resources/SpriteAtlas/<Name>#<id>.asset) through the resource service, and
// kept for the rest of the run. An atlas that does not load is not remembered: the next request
// tries again. Depends on UIExtension::LoadAssetSync and the engine's atlas index reader.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/SpriteCatalog.h"
#include "util/Singleton.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

// A sprite of a loaded atlas, as an Image names it. The views point into the cache and stay
// valid for the run (until SpriteAtlasManager::DestroyInstance).
struct Sprite
{
    std::string_view atlas;  // the atlas's asset id as text
    std::string_view name;
    const Engine::SpriteInfo* info = nullptr;
    explicit operator bool() const { return info != nullptr; }
};

// Main thread only. Tests reset it with SpriteAtlasManager::DestroyInstance().
class SpriteAtlasManager : public Singleton<SpriteAtlasManager>
{
public:
    // The sprite of that name in the atlas; none (logged) when the atlas does not load or lacks it.
    Sprite GetSprite(int atlasId, std::string_view spriteName);
    // The sprite at `number` of the atlas's sprites in name order (a folder of numbered sprites,
    // such as the country flags); none (logged) past the end or without the atlas.
    Sprite GetSpriteAt(int atlasId, int number);
    // Puts the sprite on the image; false, the image unchanged, when there is none.
    bool SetSprite(Engine::Image& image, int atlasId, std::string_view spriteName);
    bool IsLoaded(int atlasId) const { return m_SpriteAtlasMap.contains(atlasId); }

private:
    friend class Singleton<SpriteAtlasManager>;
    SpriteAtlasManager() = default;

    struct LoadedAtlas
    {
        std::string key;  // the asset id as text
        Engine::AtlasInfo info;
        std::vector<std::string_view> byName;  // the sprite names, sorted; filled on first use
    };
    // The cached atlas, or a fresh load of it (cached when it loads); null when it does not.
    LoadedAtlas* FindAtlas(int atlasId);

    std::unordered_map<int, LoadedAtlas> m_SpriteAtlasMap;
};

}  // namespace Mirova

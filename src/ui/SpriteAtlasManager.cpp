// SpriteAtlasManager: loading and caching atlases, finding their sprites.
#include "ui/SpriteAtlasManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "ui/UIExtension.h"

namespace Mirova
{

// A pointer from here stays good while other atlases load, because an unordered_map never moves
// its elements when it grows. The Sprite views handed out later rely on this.
SpriteAtlasManager::LoadedAtlas* SpriteAtlasManager::FindAtlas(int atlasId)
{
    if (auto it = m_SpriteAtlasMap.find(atlasId); it != m_SpriteAtlasMap.end())
        return &it->second;
    // LoadAssetSync logs a missing entry or file.
    auto index = UIExtension::LoadAssetSync<Engine::TextAsset>(atlasId);
    if (!index)
        return nullptr;
    LoadedAtlas atlas{std::to_string(atlasId), {}, {}};
    std::string why;
    // Parsing fills a local atlas, so a malformed index leaves nothing half-read in the cache.
    if (!Engine::SpriteCatalog::ParseIndex(index->GetText(), atlas.info, why))
    {
        Engine::Log::Error(
            fmt::format("SpriteAtlasManager: the index of atlas {0} ('{1}') is malformed ({2}).", atlasId,
                        index->GetName(), why));
        return nullptr;
    }
    return &m_SpriteAtlasMap.emplace(atlasId, std::move(atlas)).first->second;
}

Sprite SpriteAtlasManager::GetSprite(int atlasId, std::string_view spriteName)
{
    const LoadedAtlas* atlas = FindAtlas(atlasId);
    if (!atlas)
        return {};
    auto it = atlas->info.sprites.find(spriteName);
    if (it == atlas->info.sprites.end())
    {
        Engine::Log::Warning(fmt::format("SpriteAtlasManager: atlas {0} ('{1}') has no sprite '{2}'.",
                                         atlasId, atlas->info.name, spriteName));
        return {};
    }
    // The name view comes from the map's own key, not from spriteName, whose text may be gone
    // after the call.
    return {atlas->key, it->first, &it->second};
}

Sprite SpriteAtlasManager::GetSpriteAt(int atlasId, int number)
{
    LoadedAtlas* atlas = FindAtlas(atlasId);
    if (!atlas)
        return {};
    // The views point at keys of the cached atlas, so they are taken only once it has its final
    // place in the map.
    if (atlas->byName.empty())
    {
        for (const auto& [name, info] : atlas->info.sprites)
            atlas->byName.emplace_back(name);
        // Names compare character by character: "10" comes before "2", while "02" comes before
        // "10". Numbered sprites need equal-width names to keep their numeric order.
        std::sort(atlas->byName.begin(), atlas->byName.end());
    }
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (number < 0 || static_cast<std::size_t>(number) >= atlas->byName.size())
    {
        Engine::Log::Warning(
            fmt::format("SpriteAtlasManager: atlas {0} ('{1}') has no sprite number {2} ({3} sprites).",
                        atlasId, atlas->info.name, number, atlas->byName.size()));
        return {};
    }
    const auto it = atlas->info.sprites.find(atlas->byName[static_cast<std::size_t>(number)]);
    return {atlas->key, it->first, &it->second};
}

bool SpriteAtlasManager::SetSprite(Engine::Image& image, int atlasId, std::string_view spriteName)
{
    const Sprite sprite = GetSprite(atlasId, spriteName);
    if (sprite)
        image.SetSprite(std::string(sprite.atlas), std::string(sprite.name));
    return static_cast<bool>(sprite);
}

}  // namespace Mirova

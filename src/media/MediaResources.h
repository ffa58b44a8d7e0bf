// The resources the remote-media cache hands out: a picture (TextureResource) or a video
// (VideoResource), both behind the marker IResource. Depends on the engine's Texture2D.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Texture2D.h"

namespace Mirova
{

class IResource
{
public:
    virtual ~IResource() = default;
};

// A sprite made of a whole texture: the picture, its size in pixels and the pivot in its centre.
struct TextureSprite
{
    std::shared_ptr<Engine::Texture2D> texture;
    float width = 0;
    float height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

class TextureResource final : public IResource
{
public:
    explicit TextureResource(std::shared_ptr<Engine::Texture2D> texture) : texture(std::move(texture)) {}

    TextureSprite CreateSprite() const
    {
        return {texture, static_cast<float>(texture ? texture->GetWidth() : 0),
                static_cast<float>(texture ? texture->GetHeight() : 0), 0.5f, 0.5f};
    }

    std::shared_ptr<Engine::Texture2D> texture;
};

class VideoResource final : public IResource
{
public:
    bool isLocal = false;
    std::string LocalUrl;   // the cached file
    std::string RemoteUrl;  // where it was downloaded from
    std::string VideoData;  // the downloaded bytes, until they are written to disk

    const std::string& VideoUrl() const { return isLocal ? LocalUrl : RemoteUrl; }
};

}  // namespace Mirova

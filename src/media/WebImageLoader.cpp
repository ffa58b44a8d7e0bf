/*
 * Puts a picture on a component, either from the web through WebImageManager or from the app's
 * resource folder. A load detaches the component from its earlier entry, sets Url and then asks
 * for the picture, showing the default when none is at hand.
 */
#include "media/WebImageLoader.h"

#include <fmt/format.h>

#include "platform/engine/DataPaths.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Mirova
{

namespace
{
// The picture at `path` inside the resource tree (".png" added when it has no extension); none
// when missing, unreadable or when the path would leave the tree.
std::shared_ptr<Engine::Texture2D> LoadLocalPicture(const std::string& path)
{
    std::filesystem::path relative(path);
    // An absolute path would replace the root in the join below.
    if (relative.empty() || relative.is_absolute())
        return nullptr;
    // Compared part by part, so "../a" is refused while a name such as "a..b" passes.
    for (const std::filesystem::path& part : relative)
        if (part == "..")
            return nullptr;
    // "icons/star" becomes "icons/star.png"; "icons/star.jpg" stays as it is.
    if (!relative.has_extension())
        relative += ".png";
    const std::filesystem::path root = Engine::DataPaths::GetResourceRoot();
    // With an empty root the join would give a path relative to the working directory.
    if (root.empty())
        return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadAllBytes(root / relative);
    if (!bytes)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    std::string error;
    if (!texture->LoadImage(*bytes, &error))
    {
        Engine::Log::Warning(
            fmt::format("CommonImageLoader: the picture '{}' cannot be read: {}", path, error));
        return nullptr;
    }
    return texture;
}
}  // namespace

bool WebImageLoader::LoadTexture(Downloaded onTextureDownloaded, Failed onTextureErrorLoading)
{
    if (Url.empty())
        return false;
    return WebImageManager::Load(*this, std::move(onTextureDownloaded), std::move(onTextureErrorLoading));
}

void WebImageLoader::Load(const std::string& url, Downloaded onTextureDownloaded,
                          Failed onTextureErrorLoading)
{
    // Remove goes by the component and not by its URL, so after LoadTexture it would undo the new
    // attachment.
    WebImageManager::Remove(*this);
    Url = url;
    if (!LoadTexture(std::move(onTextureDownloaded), std::move(onTextureErrorLoading)))
        SetDefaultTexture();
}

void CommonImageLoader::Load(const std::string& url, Downloaded onTextureDownloaded,
                             Failed onTextureErrorLoading)
{
    // The callbacks are passed on only here; the local way does not call them.
    if (url.find(WebUrlProof) != std::string::npos)
    {
        WebImageLoader::Load(url, std::move(onTextureDownloaded), std::move(onTextureErrorLoading));
        return;
    }
    WebImageManager::Remove(*this);
    Url = url;
    if (std::shared_ptr<Engine::Texture2D> local = LoadLocalPicture(url))
        SetTexture(std::move(local));
    else
        SetDefaultTexture();
}

void CommonImageLoader::SetDefaultTexture()
{
    // Without a default, the picture shown before stays.
    if (DefaultTexture)
        SetTexture(DefaultTexture);
}

void CommonImageLoader::SetTexture(std::shared_ptr<Engine::Texture2D> texture)
{
    if (!m_Destroyed)
        WebImageLoader::SetTexture(std::move(texture));
}

void CommonImageLoader::OnDestroy()
{
    m_Destroyed = true;
    WebImageLoader::OnDestroy();
}

}  // namespace Mirova

/*
 * Loads one media URL through the image loader and reports where it came from. A resource the
 * loader returns at once is described as memory or disk; otherwise a started download is driven by
 * alternating short HTTP waits with caller-supplied frames. The outcome is then read from the
 * loader, not from how the wait ended.
 */
#include "console/ConsoleMedia.h"

#include "media/ImageLoader.h"
#include "media/MediaServices.h"
#include "platform/services/HttpClient.h"

namespace Mirova::ConsoleMedia
{

namespace
{
void Describe(const std::string& url, const char* tier, const IResource& resource, nlohmann::json& result)
{
    result = nlohmann::json::object();
    result["url"] = url;
    result["tier"] = tier;
    result["file"] = ImageLoader::CachePath(url).string();
    if (const auto* picture = dynamic_cast<const TextureResource*>(&resource))
    {
        result["kind"] = "picture";
        // A picture resource without a texture is still a picture, with size 0 by 0.
        result["width"] = picture->texture ? picture->texture->GetWidth() : 0;
        result["height"] = picture->texture ? picture->texture->GetHeight() : 0;
    }
    else
        result["kind"] = "video";
}
}  // namespace

bool Load(const std::string& url, std::chrono::steady_clock::duration limit,
          const std::function<void()>& stepFrame, nlohmann::json& result, std::string& error)
{
    ImageLoader* loader = ImageLoader::Instance();
    if (loader == nullptr)
    {
        error = "no world runs the media cache";
        return false;
    }
    if (!loader->HasRequester(url))
    {
        error = "the media cache takes pictures (.png, .jpg) and videos (.mp4) only";
        return false;
    }
    // Asked before the load call, which may itself change the answer; afterwards memory and disk
    // could not be told apart.
    const bool inMemory = loader->IsInMemory(url);
    if (std::shared_ptr<IResource> found = loader->GetImageOrLoad(url))
    {
        Describe(url, inMemory ? "memory" : "disk", *found, result);
        return true;
    }
    // No resource and no request under way means no download was started, so waiting would be
    // pointless.
    if (!loader->IsRequesting(url))
    {
        error = "the cache file cannot be read (see the log)";
        return false;
    }
    Services::HttpClient& http = MediaHttp::Get();
    const auto end = std::chrono::steady_clock::now() + limit;
    // The limit is tested between rounds only, so the last wait and frame can run past it.
    while (loader->IsRequesting(url) && http.GetPendingCount() > 0 && std::chrono::steady_clock::now() < end)
    {
        http.WaitForFinished(std::chrono::milliseconds(50));
        stepFrame();
    }
    // Tested whatever ended the loop, so a download completed by the very last frame still counts
    // as success.
    if (loader->IsInMemory(url))
    {
        Describe(url, "network", *loader->GetImageAutoLoad(url, false), result);
        return true;
    }
    // The loader's own message wins; the timeout text needs a request that is still open.
    const std::string failure = loader->GetLastError(url);
    error = !failure.empty() ? failure
            : loader->IsRequesting(url) && http.GetPendingCount() > 0
                ? "the download has not finished in time"
                : "the download ended without a picture (see the log)";
    return false;
}

}  // namespace Mirova::ConsoleMedia

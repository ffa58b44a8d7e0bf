// ImageLoader: the cache of remote pictures and videos, named by URL, in three tiers: the 20
// most recently used resources in memory, the files of the cache folder (one week each), and
// the network. The URL's ending picks its handler (TextureRequest: .png/.jpg, VideoRequest:
// .mp4). A lookup that misses starts one download and answers none; callers look again later.
// Cache files are named by the URL's SHA-1, so no URL can name a file outside the cache folder.
// Depends on the media HTTP client (answers polled each frame), UserPrefs and the event bus.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/IRequest.h"
#include "media/LRUCache.h"
#include "media/MediaResources.h"
#include "platform/engine/Component.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class ImageLoader final : public Engine::Component, public ComponentSingleton<ImageLoader>
{
    MIROVA_COMPONENT(ImageLoader)

public:
    static constexpr std::string_view kLocalCacheKey = "LOCAL_IMAGE_CACHE";
    static constexpr std::size_t kMemoryCount = 20;
    static constexpr std::chrono::hours kExpiry{168};

    ImageLoader();
    ~ImageLoader() override;

    // <persistent data>/ImageCache
    static std::filesystem::path CacheDirectory();
    // The cache file of a URL: the SHA-1 of the URL, with ".mp4" for video URLs.
    static std::filesystem::path CachePath(std::string_view url);
    // Whether the URL's cache file exists on disk (it neither loads nor downloads).
    static bool HasFileInRAM(std::string_view url);
    // The main lookup: memory, then the cache file, else none (and, with autoLoadRemote, one
    // download started unless one runs for the URL already).
    std::shared_ptr<IResource> GetImageAutoLoad(const std::string& url, bool autoLoadRemote);
    std::shared_ptr<IResource> GetImageOrLoad(const std::string& url) { return GetImageAutoLoad(url, true); }
    std::shared_ptr<IResource> Preload(const std::string& url) { return GetImageAutoLoad(url, true); }
    void AddRequest(std::unique_ptr<IRequest> handler);

    // Whether a handler takes the URL (its ending: .png, .jpg or .mp4).
    bool HasRequester(std::string_view url);
    // Read-backs for the console and tests.
    bool IsInMemory(const std::string& url) const { return MemoryCache.ContainsKey(url); }
    bool IsRequesting(const std::string& url) const { return RequestingList.contains(url); }
    const std::vector<std::string>& GetLocalCacheList() const { return LocalCacheList; }
    // The error of the URL's last failed download; empty after a success.
    std::string GetLastError(const std::string& url) const;

protected:
    void Update() override;

private:
    void Init();
    void DeleteExpiredFiles();
    IRequest* FindRequest(std::string_view url) const;
    void OnDownloaded(const std::string& url, IRequest& handler, std::shared_ptr<IResource> resource);
    void OnDownloadFailed(const std::string& url, const std::string& error);
    void Remember(const std::string& url, std::shared_ptr<IResource> resource);

    std::vector<std::unique_ptr<IRequest>> requests;
    std::vector<std::string> LocalCacheList;
    std::set<std::string> RequestingList;
    LRUCache<std::string, std::shared_ptr<IResource>> MemoryCache{kMemoryCount};
    std::vector<std::pair<std::string, std::string>> m_LastErrors;  // a few, newest last
    bool HasInit = false;
    // Download callbacks may arrive after this component is gone; they check this first.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Mirova

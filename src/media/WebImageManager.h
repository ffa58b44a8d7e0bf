// WebImageManager: the download-and-cache service for pictures shown by loader components
// (WebImageLoader and its kinds). One CachedImage per URL; a bounded number of downloads looked
// at per frame (ActionLimit); a failed download retried after a 0.5 s pause that holds back the
// entries behind it; GIF pictures refused once. The downloaded bytes are written to the shared
// cache folder (unchanged, no suffix) only when the app is paused, and restored at the next
// start from the list under "WebImageManagerUrls". Main loop only. Depends on the media HTTP
// client and clock, Texture2D and UserPrefs.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Texture2D.h"

namespace Mirova
{

class WebImageLoader;

class CachedImage
{
public:
    enum class DownloadStatus
    {
        Done = 0,
        NotDone = 1,
        Error = 2,
        FormatNotSupported = 3,
    };
    // A download in progress: filled on the main loop when the client hands the answer over.
    struct Download
    {
        bool finished = false;
        std::string error;  // empty on success
        std::string body;
    };

    static constexpr float FailErrorTime = 0.5f;

    explicit CachedImage(std::string url);

    std::string Url;
    std::string EncryptedUrl;
    std::filesystem::path CacheFilePath;
    std::shared_ptr<Engine::Texture2D> Texture;
    std::string Bytes;
    std::shared_ptr<Download> Www;
    std::vector<WebImageLoader*> WebImageLoaders;
    int ThreadPriority = 0;  // low; the only priority used
    float ErrorTimer = 0;
    std::chrono::hours CacheExpiry{7 * 24};
    std::function<void(CachedImage&)> OnTextureDownloaded;
    std::function<void(CachedImage&, DownloadStatus)> OnTextureErrorLoading;
};

class WebImageManager
{
public:
    static constexpr std::string_view UrlsPref = "WebImageManagerUrls";

    // Downloads handled per frame.
    inline static int ActionLimit = 3;

    // At game start: sets ActionLimit, makes the cache folder and restores the saved pictures.
    static void Init(int actionLimit);
    // The per-frame step, after the frame's updates: hands finished downloads over and walks
    // LoadingImages with a budget of ActionLimit actions.
    static void OnEndOfFrame();
    static void Step(float deltaTime);
    // When the app is paused: expired files go, the downloaded pictures are written, the list
    // is stored.
    static void SaveCachedImages();

    static void Preload(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded);
    static bool Load(WebImageLoader& loader, std::function<void(CachedImage&)> onTextureDownloaded,
                     std::function<void(CachedImage&, CachedImage::DownloadStatus)> onTextureErrorLoading);
    // Detaches the loader from the entry of its URL.
    static void Remove(WebImageLoader& loader);

    // Read-backs and a fresh start for tests.
    static const std::deque<std::shared_ptr<CachedImage>>& GetLoadingImages() { return LoadingImages; }
    static const std::vector<std::shared_ptr<CachedImage>>& GetCachedImages() { return CachedImages; }
    static std::shared_ptr<CachedImage> Find(const std::string& url);
    static void Reset();

private:
    static void Report(CachedImage& entry, CachedImage::DownloadStatus status);

    inline static std::deque<std::shared_ptr<CachedImage>> LoadingImages;
    inline static std::map<std::string, std::shared_ptr<CachedImage>> UrlCachedImages;
    inline static std::vector<std::shared_ptr<CachedImage>> CachedImages;
};

}  // namespace Mirova

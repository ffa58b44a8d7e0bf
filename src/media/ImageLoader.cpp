/*
 * Answers lookups of remote pictures and videos from memory, then from disk, and otherwise starts
 * a download and answers null. Nothing waits: Update polls the shared HTTP client, which lets
 * OnDownloaded or OnDownloadFailed run, and a later lookup finds the result in memory.
 * RequestingList ties the two halves together, holding a URL from the start of its download until
 * one of those two has run. The first lookup or HasRequester call runs Init, which registers the
 * handlers and reads the saved URL list.
 */
#include "media/ImageLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <system_error>

#include "media/MediaServices.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/services/HttpClient.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "state/UserPrefs.h"
#include "util/CryptoUtils.h"

namespace Mirova
{

namespace
{
constexpr std::size_t kKeptErrors = 8;

// The name without a suffix. Saving starts from this path and VideoRequest appends its own suffix
// to it, while CachePath gives the finished name for reading; the two must agree or saved videos
// are not found again.
std::filesystem::path BasePath(std::string_view url)
{
    return ImageLoader::CacheDirectory() / CryptoUtils::Sha1(url);
}
}  // namespace

ImageLoader::ImageLoader() = default;

ImageLoader::~ImageLoader()
{
    *m_Alive = false;
}

std::filesystem::path ImageLoader::CacheDirectory()
{
    return Engine::DataPaths::GetPersistentDataPath() / "ImageCache";
}

std::filesystem::path ImageLoader::CachePath(std::string_view url)
{
    std::filesystem::path path = BasePath(url);
    if (url.ends_with(VideoRequest::kSuffix))
        path += VideoRequest::kSuffix;
    return path;
}

bool ImageLoader::HasFileInRAM(std::string_view url)
{
    // With an error code, a failure on the way counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(CachePath(url), ec);
}

void ImageLoader::AddRequest(std::unique_ptr<IRequest> handler)
{
    if (handler)
        requests.push_back(std::move(handler));
}

void ImageLoader::Update()
{
    // Hands finished downloads (of every media user of the client) over on the main loop.
    MediaHttp::Get().Poll();
}

void ImageLoader::Init()
{
    AddRequest(std::make_unique<TextureRequest>());
    AddRequest(std::make_unique<VideoRequest>());
    std::string error;
    if (!Engine::FileSystem::CreateDirectories(CacheDirectory(), &error))
        Engine::Log::Error("ImageLoader: cannot make the cache folder: " + error);
    // The list is read before the expiry pass, which goes through its URLs and not through the
    // folder.
    LocalCacheList = UserPrefs::GetCollectionAsList(kLocalCacheKey, {});
    DeleteExpiredFiles();
    HasInit = true;
}

void ImageLoader::DeleteExpiredFiles()
{
    const MediaClock::TimePoint now = MediaClock::Now();
    std::erase_if(LocalCacheList,
                  [&](const std::string& url)
                  {
                      const std::filesystem::path file = CachePath(url);
                      const auto written = Engine::FileSystem::GetLastWriteTime(file);
                      // A URL whose file is missing stays listed, and the lookup checks for the
                      // file itself. With kExpiry at 168 hours, a file aged 167 hours stays and
                      // one aged exactly 168 goes.
                      if (!written || now - *written < kExpiry)
                          return false;
                      Engine::Log::Info(fmt::format("ImageLoader: Delete Expire File {0}", file.string()));
                      Engine::FileSystem::RemoveFile(file);
                      return true;
                  });
}

IRequest* ImageLoader::FindRequest(std::string_view url) const
{
    // The first handler that accepts the URL wins, in the order of registration. The pointer stays
    // owned by requests.
    for (const std::unique_ptr<IRequest>& handler : requests)
        if (handler->Hit(url))
            return handler.get();
    return nullptr;
}

bool ImageLoader::HasRequester(std::string_view url)
{
    if (!HasInit)
        Init();
    return FindRequest(url) != nullptr;
}

std::shared_ptr<IResource> ImageLoader::GetImageAutoLoad(const std::string& url, bool autoLoadRemote)
{
    if (!HasInit)
        Init();
    if (MemoryCache.ContainsKey(url))
    {
        Engine::Log::Info(fmt::format("ImageLoader: load image from memory, url={0}", url));
        return MemoryCache.Get(url);
    }
    IRequest* handler = FindRequest(url);
    if (handler == nullptr)
    {
        Engine::Log::Error(fmt::format("ImageLoader: Could not find requester for {0}", url));
        return nullptr;
    }
    const std::filesystem::path file = CachePath(url);
    // Both tests are needed: a listed URL may have lost its file, and a file whose URL is not
    // listed is not read.
    if (std::find(LocalCacheList.begin(), LocalCacheList.end(), url) != LocalCacheList.end() &&
        Engine::FileSystem::Exists(file))
    {
        try
        {
            if (std::shared_ptr<IResource> resource = handler->GetResourceFromLocal(file))
            {
                Engine::Log::Info(fmt::format("ImageLoader: load image from local, url={0}", url));
                Remember(url, resource);
                return resource;
            }
        }
        catch (const std::exception& e)
        {
            Engine::Log::Error(fmt::format("cannot read preloaded image {0}, exception: {1}", url, e.what()));
            return nullptr;
        }
    }
    if (autoLoadRemote && !RequestingList.contains(url))
    {
        Engine::Log::Info(fmt::format("ImageLoader: load image from remote, url={0}", url));
        // Inserted before the request starts, so that a callback which erases the URL cannot run
        // first.
        RequestingList.insert(url);
        // The callbacks test their copy of the flag before touching this object or the handler,
        // which dies with it.
        handler->StartRequestResourceFromRemote(
            url,
            [alive = m_Alive, this, url, handler](std::shared_ptr<IResource> resource)
            {
                if (*alive)
                    OnDownloaded(url, *handler, std::move(resource));
            },
            [alive = m_Alive, this, url](const std::string& error)
            {
                if (*alive)
                    OnDownloadFailed(url, error);
            });
    }
    return nullptr;
}

void ImageLoader::Remember(const std::string& url, std::shared_ptr<IResource> resource)
{
    // Add would put a second node for the same key into the recency list, so a present key is
    // overwritten through Get, which also makes it the most recent.
    if (MemoryCache.ContainsKey(url))
        MemoryCache.Get(url) = std::move(resource);
    else
        MemoryCache.Add(url, std::move(resource));
}

void ImageLoader::OnDownloaded(const std::string& url, IRequest& handler, std::shared_ptr<IResource> resource)
{
    std::erase_if(m_LastErrors, [&](const auto& entry) { return entry.first == url; });
    // Stored before the event, so a listener that looks the URL up already finds it.
    Remember(url, resource);
    EventManager::Instance().NotifyEvent(Constant::Event::ImageLoaded, {url, resource});
    Engine::Log::Info(fmt::format("ImageLoader: save image to local, url={0}", url));
    // A URL is listed after a successful save, and once: one that stayed listed without its file
    // is not added again.
    if (handler.SaveResoureToLocal(BasePath(url), *resource) &&
        std::find(LocalCacheList.begin(), LocalCacheList.end(), url) == LocalCacheList.end())
    {
        LocalCacheList.push_back(url);
        UserPrefs::SetCollection(kLocalCacheKey, LocalCacheList);
    }
    RequestingList.erase(url);
}

void ImageLoader::OnDownloadFailed(const std::string& url, const std::string& error)
{
    // A plain line: an unreachable or failing server is an outcome of the network, not a fault
    // of the game, and the next lookup tries again.
    Engine::Log::Info(error);
    std::erase_if(m_LastErrors, [&](const auto& entry) { return entry.first == url; });
    // Eight errors are kept, one per URL. This URL's old one is already gone, so a ninth failing
    // URL pushes out the oldest.
    if (m_LastErrors.size() >= kKeptErrors)
        m_LastErrors.erase(m_LastErrors.begin());
    m_LastErrors.emplace_back(url, error);
    RequestingList.erase(url);
}

std::string ImageLoader::GetLastError(const std::string& url) const
{
    for (const auto& [failed, error] : m_LastErrors)
        if (failed == url)
            return error;
    return {};
}

}  // namespace Mirova

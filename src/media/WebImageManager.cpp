/*
 * Downloads web pictures a few at a time, shares them among the components that show the same URL,
 * and keeps them on disk between runs. UrlCachedImages is the lookup by URL, LoadingImages the
 * queue that Step works through, and CachedImages the pictures that SaveCachedImages writes out.
 * Load or Preload queues an entry; Step downloads and decodes it, hands it to its callback or its
 * loaders and moves it to CachedImages. Entries hold plain pointers to loaders, so a loader must
 * be removed before it dies.
 */
#include "media/WebImageManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "media/ImageLoader.h"
#include "media/MediaServices.h"
#include "media/WebImageLoader.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/HttpClient.h"
#include "state/UserPrefs.h"
#include "util/CryptoUtils.h"

namespace Mirova
{

namespace
{
bool IsGif(std::string_view bytes)
{
    // Only the first three bytes count; a shorter or empty body is no GIF.
    return bytes.starts_with("GIF");
}

std::shared_ptr<CachedImage::Download> StartDownload(const std::string& url)
{
    // Shared with the callback, so an answer that arrives after the entry has dropped the download
    // still has somewhere to write.
    auto download = std::make_shared<CachedImage::Download>();
    MediaHttp::Get().Get(url,
                         [download](const Services::HttpResponse& response)
                         {
                             download->finished = true;
                             // Step recognises a failure by a non-empty error, so an empty error
                             // text is replaced; otherwise it would pass for a success with an
                             // empty body.
                             if (response.Ok())
                                 download->body = response.body;
                             else
                                 download->error = response.error.empty() ? "no answer" : response.error;
                         });
    return download;
}

// A new texture decoded from the bytes; none when they are not a picture.
std::shared_ptr<Engine::Texture2D> Decode(std::string_view bytes, std::string* error = nullptr)
{
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes, error))
        return nullptr;
    return texture;
}

template <class List>
void Erase(List& list, const std::shared_ptr<CachedImage>& entry)
{
    // Entries are compared by pointer, so another entry for the same URL stays.
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}
}  // namespace

// Members are initialised in the order of their declaration, so Url must be declared before
// EncryptedUrl, and that before CacheFilePath. The path equals ImageLoader's for a picture URL:
// both caches share that file, and a deletion by one removes it for the other.
CachedImage::CachedImage(std::string url)
    : Url(std::move(url)),
      EncryptedUrl(CryptoUtils::Sha1(Url)),
      CacheFilePath(ImageLoader::CacheDirectory() / EncryptedUrl)
{
}

void WebImageManager::Init(int actionLimit)
{
    ActionLimit = actionLimit;
    std::string error;
    Engine::FileSystem::CreateDirectories(ImageLoader::CacheDirectory(), &error);
    for (const std::string& url : UserPrefs::GetCollectionAsList(UrlsPref, {}))
    {
        // A known URL keeps its entry and its loaders, so a repeated Init or a URL listed twice
        // adds nothing.
        if (UrlCachedImages.contains(url))
            continue;
        auto entry = std::make_shared<CachedImage>(url);
        std::optional<std::vector<std::uint8_t>> bytes =
            Engine::FileSystem::ReadAllBytes(entry->CacheFilePath);
        // No entry is made, so the next Load of this URL downloads it anew.
        if (!bytes)
            continue;
        entry->Bytes.assign(bytes->begin(), bytes->end());
        std::string reason;
        entry->Texture = Decode(entry->Bytes, &reason);
        if (!entry->Texture)
        {
            Engine::Log::Warning(fmt::format(
                "WebImageManager: the saved picture of {} is not a picture ({}); skipped", url, reason));
            continue;
        }
        // A restored entry skips the queue: Load can show it at once, and SaveCachedImages goes on
        // listing its URL.
        UrlCachedImages[url] = entry;
        CachedImages.push_back(entry);
    }
}

void WebImageManager::OnEndOfFrame()
{
    const Engine::World* world = Engine::World::Current();
    // Without a world no time passes for the retry pauses, but downloads still move on.
    Step(world != nullptr ? world->GetTime().deltaTime : 0.0f);
}

void WebImageManager::Report(CachedImage& entry, CachedImage::DownloadStatus status)
{
    if (entry.OnTextureErrorLoading)
        entry.OnTextureErrorLoading(entry, status);
}

void WebImageManager::Step(float deltaTime)
{
    // Polled first, so answers that arrive now are handled in this same step.
    MediaHttp::Get().Poll();
    int actions = ActionLimit;
    std::size_t i = 0;
    // Running downloads use up the budget too, so it also limits how many run together. With a
    // limit of 3 and five new entries, three start and the other two wait; once the first is done,
    // it and the two still running spend the 3, and the fourth starts in the next step.
    while (actions > 0 && i < LoadingImages.size())
    {
        // A copy of the pointer, because callbacks may add to the list and the entry is also taken
        // out of it below.
        const std::shared_ptr<CachedImage> entry = LoadingImages[i];
        // The first pausing entry met counts down by one frame and ends the step, so entries
        // behind it are not reached.
        if (entry->ErrorTimer > 0)
        {
            entry->ErrorTimer -= deltaTime;
            break;
        }
        if (!entry->Www)
            entry->Www = StartDownload(entry->Url);
        CachedImage::Download& download = *entry->Www;
        if (!download.finished)
        {
            --actions;
            ++i;
            continue;
        }
        auto toTheEnd = [&]
        {
            LoadingImages.erase(LoadingImages.begin() + static_cast<std::ptrdiff_t>(i));
            LoadingImages.push_back(entry);
        };
        if (!download.error.empty())
        {
            // Without its download the entry starts a new one after the pause. It goes behind the
            // others, which get their turn first, and costs no action.
            entry->Www.reset();
            entry->ErrorTimer = CachedImage::FailErrorTime;
            Report(*entry, CachedImage::DownloadStatus::Error);
            toTheEnd();
            continue;
        }
        if (IsGif(download.body))
        {
            entry->ErrorTimer = CachedImage::FailErrorTime;
            Report(*entry, CachedImage::DownloadStatus::FormatNotSupported);
            // Taken out of the queue instead of moved to its end, so Step does not try a GIF
            // again.
            LoadingImages.erase(LoadingImages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::shared_ptr<Engine::Texture2D> texture = Decode(download.body);
        if (!texture)
        {
            // The finished download stays: every later check reports the same.
            entry->ErrorTimer = CachedImage::FailErrorTime;
            Report(*entry, CachedImage::DownloadStatus::Error);
            toTheEnd();
            continue;
        }
        entry->Texture = texture;
        // An entry with its own callback leaves the showing to it, and its loaders are not called.
        // Otherwise the loop runs over a copy, since the list may change while the loaders are
        // called.
        if (entry->OnTextureDownloaded)
            entry->OnTextureDownloaded(*entry);
        else
            for (WebImageLoader* loader : std::vector(entry->WebImageLoaders))
                loader->SetTextureFromCachedImage(texture);
        // `download` refers to the object that Www owns, so the body is moved out before the
        // reset.
        entry->Bytes = std::move(download.body);
        entry->Www.reset();
        LoadingImages.erase(LoadingImages.begin() + static_cast<std::ptrdiff_t>(i));
        if (std::find(CachedImages.begin(), CachedImages.end(), entry) == CachedImages.end())
            CachedImages.push_back(entry);
        --actions;
    }
}

void WebImageManager::SaveCachedImages()
{
    std::vector<std::string> urls;
    const MediaClock::TimePoint now = MediaClock::Now();
    // Runs over a copy, because expired entries are erased from CachedImages inside the loop.
    for (const std::shared_ptr<CachedImage>& entry : std::vector(CachedImages))
    {
        const bool hasPicture = entry->Texture || !entry->Bytes.empty();
        const auto written = Engine::FileSystem::GetLastWriteTime(entry->CacheFilePath);
        // An expiry of zero means the file never expires. With one hour, a file written at 10:00
        // is kept at 11:00 exactly and removed after that.
        if (written && entry->CacheExpiry.count() != 0 && now > *written + entry->CacheExpiry)
        {
            Engine::FileSystem::RemoveFile(entry->CacheFilePath);
            if (hasPicture)
            {
                // Load may have put a newer entry under this URL, so the map is touched only if it
                // still holds this one.
                if (const auto it = UrlCachedImages.find(entry->Url);
                    it != UrlCachedImages.end() && it->second == entry)
                    UrlCachedImages.erase(it);
                // Gone from the cache: a later pause must not write it back.
                Erase(CachedImages, entry);
            }
            continue;
        }
        // Two entries can share a URL after Load has replaced one in the map; once one is listed,
        // the others are passed over.
        if (!hasPicture || entry->Www || std::find(urls.begin(), urls.end(), entry->Url) != urls.end())
            continue;
        std::string error;
        // An existing file is not rewritten, so its age keeps counting from the first save.
        if (!written && !Engine::FileSystem::WriteAtomic(entry->CacheFilePath, entry->Bytes, false, &error))
        {
            Engine::Log::Warning(
                fmt::format("WebImageManager: cannot save the picture of {}: {}", entry->Url, error));
            continue;
        }
        urls.push_back(entry->Url);
    }
    // Replaces the whole saved list. An entry whose picture could not be written adds no URL, so
    // Init does not look for a file that is not there.
    UserPrefs::SetCollection(UrlsPref, urls);
}

void WebImageManager::Preload(const std::string& url, std::function<void(CachedImage&)> onTextureDownloaded)
{
    if (const auto it = UrlCachedImages.find(url); it != UrlCachedImages.end())
    {
        if (onTextureDownloaded)
            onTextureDownloaded(*it->second);
        return;
    }
    auto entry = std::make_shared<CachedImage>(url);
    if (onTextureDownloaded)
        entry->OnTextureDownloaded = std::move(onTextureDownloaded);
    UrlCachedImages[url] = entry;
    LoadingImages.push_back(entry);
}

// Answers true only when the picture is shown at once; on false, WebImageLoader::Load shows the
// default.
bool WebImageManager::Load(
    WebImageLoader& loader, std::function<void(CachedImage&)> onTextureDownloaded,
    std::function<void(CachedImage&, CachedImage::DownloadStatus)> onTextureErrorLoading)
{
    const std::string url = loader.Url;
    if (const auto it = UrlCachedImages.find(url); it != UrlCachedImages.end())
    {
        // The copy keeps the entry alive when it is erased from the map below.
        const std::shared_ptr<CachedImage> entry = it->second;
        if (std::find(entry->WebImageLoaders.begin(), entry->WebImageLoaders.end(), &loader) ==
            entry->WebImageLoaders.end())
            entry->WebImageLoaders.push_back(&loader);
        if (!entry->Texture && !entry->Www && !entry->Bytes.empty())
            entry->Texture = Decode(entry->Bytes);
        if (entry->Texture)
        {
            loader.SetTextureFromCachedImage(entry->Texture);
            return true;
        }
        // Forgotten: it keeps its loaders and any download; a new entry fetches the URL again.
        UrlCachedImages.erase(it);
        // This must follow the erase: Preload queues nothing for a URL it still finds in the map.
        Preload(url, nullptr);
        if (onTextureDownloaded)
            UrlCachedImages[url]->OnTextureDownloaded = std::move(onTextureDownloaded);
        return false;
    }
    Preload(url, nullptr);
    const std::shared_ptr<CachedImage>& entry = UrlCachedImages[url];
    // With a callback the loader is not attached, so showing the picture is up to the callback.
    if (onTextureDownloaded)
        entry->OnTextureDownloaded = std::move(onTextureDownloaded);
    else
        entry->WebImageLoaders.push_back(&loader);
    if (onTextureErrorLoading && !entry->OnTextureErrorLoading)
        entry->OnTextureErrorLoading = std::move(onTextureErrorLoading);
    return false;
}

void WebImageManager::Remove(WebImageLoader& loader)
{
    // All three containers are searched, because an entry that Load has forgotten is no longer in
    // the map but may still be queued or cached. Removing a loader that is attached nowhere
    // changes nothing.
    auto detach = [&](const std::shared_ptr<CachedImage>& entry)
    { std::erase(entry->WebImageLoaders, &loader); };
    for (const auto& [url, entry] : UrlCachedImages)
        detach(entry);
    for (const std::shared_ptr<CachedImage>& entry : LoadingImages)
        detach(entry);
    for (const std::shared_ptr<CachedImage>& entry : CachedImages)
        detach(entry);
}

std::shared_ptr<CachedImage> WebImageManager::Find(const std::string& url)
{
    const auto it = UrlCachedImages.find(url);
    return it == UrlCachedImages.end() ? nullptr : it->second;
}

void WebImageManager::Reset()
{
    // Entries are dropped without calling their callbacks. A running download keeps its own result
    // object, so a late answer does no harm.
    LoadingImages.clear();
    UrlCachedImages.clear();
    CachedImages.clear();
    ActionLimit = 3;
}

}  // namespace Mirova

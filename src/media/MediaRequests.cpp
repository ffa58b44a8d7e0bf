// The two request handlers of the remote-media cache: pictures (stored PNG-encoded) and videos
// (stored as downloaded, under the ".mp4" suffix).
#include <fmt/format.h>

#include <functional>
#include <stdexcept>

#include "media/IRequest.h"
#include "media/MediaServices.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/services/HttpClient.h"

namespace Mirova
{

namespace
{
std::string DownloadError(std::string_view handler, const Services::HttpResponse& response)
{
    return fmt::format("{}: the download of {} failed: {}", handler, response.url, response.error);
}

// Starts the GET; a failed one reports its error, a successful one hands its answer to `ok`.
void Download(const std::string& url, std::string_view handler, IRequest::ErrorAction errorAction,
              std::function<void(const Services::HttpResponse&)> ok)
{
    // The closure owns the handler's name and both actions, because the answer may arrive in a
    // later poll, when the caller's arguments are gone; a kept string_view could dangle.
    MediaHttp::Get().Get(url,
                         [handler = std::string(handler), errorAction = std::move(errorAction),
                          ok = std::move(ok)](const Services::HttpResponse& response)
                         {
                             if (!response.Ok())
                             {
                                 // The error action may be empty, and calling an empty
                                 // std::function throws.
                                 if (errorAction)
                                     errorAction(DownloadError(handler, response));
                                 return;
                             }
                             // Called without a check, so callers must pass a real function.
                             ok(response);
                         });
}

// Writes the file once: an existing file is kept (its age is the cache entry's age).
bool WriteOnce(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    // An existing file counts as success without comparing its bytes. Rewriting it would renew the
    // write time and so postpone the expiry counted from it.
    if (Engine::FileSystem::Exists(path))
        return true;
    return Engine::FileSystem::WriteAtomic(path, bytes, false, &error);
}
}  // namespace

bool TextureRequest::Hit(std::string_view url) const
{
    // The ending is matched exactly and by case: "a.png" is taken, "a.PNG" and "a.png?x=1" are
    // not.
    return url.ends_with(".png") || url.ends_with(".jpg");
}

// Failures are thrown and not answered as null; ImageLoader::GetImageAutoLoad catches them and
// logs their text.
std::shared_ptr<IResource> TextureRequest::GetResourceFromLocal(const std::filesystem::path& cachePath)
{
    const std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadAllBytes(cachePath);
    if (!bytes)
        throw std::runtime_error("the file '" + cachePath.string() + "' cannot be read");
    auto texture = std::make_shared<Engine::Texture2D>(1, 1);
    std::string error;
    if (!texture->LoadImage(*bytes, &error))
        throw std::runtime_error(error);
    return std::make_shared<TextureResource>(std::move(texture));
}

void TextureRequest::StartRequestResourceFromRemote(const std::string& url, SuccessAction successAction,
                                                    ErrorAction errorAction)
{
    // Decoding happens inside the answer's callback, so the success action receives a picture and
    // not raw bytes.
    Download(url, "TextureRequest", std::move(errorAction),
             [successAction = std::move(successAction)](const Services::HttpResponse& response)
             {
                 auto texture = std::make_shared<Engine::Texture2D>(1, 1);
                 std::string error;
                 if (!texture->LoadImage(response.body, &error))
                 {
                     // No picture, no callback: the URL stays requested until the next run.
                     Engine::Log::Warning(fmt::format("TextureRequest: the answer of {} is not a picture: {}",
                                                      response.url, error));
                     return;
                 }
                 if (successAction)
                     successAction(std::make_shared<TextureResource>(std::move(texture)));
             });
}

bool TextureRequest::SaveResoureToLocal(const std::filesystem::path& cachePath, IResource& resource)
{
    // A resource of another kind gives null here, and the save is refused without a log line.
    auto* picture = dynamic_cast<TextureResource*>(&resource);
    if (picture == nullptr || !picture->texture)
        return false;
    std::string error;
    // Checked before the encoding, whose work would be wasted, since WriteOnce keeps an existing
    // file anyway.
    if (Engine::FileSystem::Exists(cachePath))
        return true;
    // The stored form is PNG whatever was downloaded, so the cache file of a ".jpg" URL holds PNG
    // bytes.
    const std::optional<std::string> png = picture->texture->EncodeToPNG();
    if (!png)
        error = "the picture cannot be encoded as PNG";
    else if (WriteOnce(cachePath, *png, error))
        return true;
    // Both failures end here, with the text set above or the one WriteOnce filled in.
    Engine::Log::Error(fmt::format("save image fail, reasson:{0}", error));
    return false;
}

bool VideoRequest::Hit(std::string_view url) const
{
    return url.ends_with(".mp4");
}

// Hands out the path alone; the file is neither opened nor read. RemoteUrl stays empty, which is
// fine because isLocal makes VideoUrl answer LocalUrl.
std::shared_ptr<IResource> VideoRequest::GetResourceFromLocal(const std::filesystem::path& cachePath)
{
    auto video = std::make_shared<VideoResource>();
    video->isLocal = true;
    video->LocalUrl = cachePath.string();
    return video;
}

void VideoRequest::StartRequestResourceFromRemote(const std::string& url, SuccessAction successAction,
                                                  ErrorAction errorAction)
{
    Download(url, "VideoRequest", std::move(errorAction),
             [successAction = std::move(successAction)](const Services::HttpResponse& response)
             {
                 auto video = std::make_shared<VideoResource>();
                 video->RemoteUrl = response.url;
                 // The whole video is held in memory until SaveResoureToLocal has written it;
                 // until then isLocal is false and VideoUrl answers the remote URL.
                 video->VideoData = response.body;
                 video->isLocal = false;
                 Engine::Log::Info("video download success,url=" + response.url);
                 if (successAction)
                     successAction(std::move(video));
             });
}

// Writes the bytes, then turns the same object into a local one. The memory cache shares that
// object, so its holders see VideoUrl change from RemoteUrl to LocalUrl.
bool VideoRequest::SaveResoureToLocal(const std::filesystem::path& cachePath, IResource& resource)
{
    auto* video = dynamic_cast<VideoResource*>(&resource);
    if (video == nullptr)
        return false;
    std::filesystem::path file = cachePath;
    // += extends the file name itself, whereas /= would add a folder level. The result equals
    // ImageLoader::CachePath for the URL, where the next lookup reads it.
    file += kSuffix;
    std::string error;
    // On failure the resource keeps its bytes and stays remote.
    if (!WriteOnce(file, video->VideoData, error))
    {
        Engine::Log::Error(fmt::format("VideoRequest: cannot write {}: {}", file.string(), error));
        return false;
    }
    // Released only once the file exists. clear alone may keep the capacity, so shrink_to_fit asks
    // for the memory back.
    video->VideoData.clear();
    video->VideoData.shrink_to_fit();
    video->isLocal = true;
    video->LocalUrl = file.string();
    return true;
}

}  // namespace Mirova

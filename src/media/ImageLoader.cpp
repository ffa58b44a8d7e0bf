#include "media/ImageLoader.h"

#include <system_error>

#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "util/CryptoUtils.h"

namespace Mirova
{

std::filesystem::path ImageLoader::CacheDirectory()
{
    return Engine::DataPaths::GetPersistentDataPath() / "ImageCache";
}

std::filesystem::path ImageLoader::CachePath(std::string_view url)
{
    std::string name = CryptoUtils::Sha1(url);
    if (url.ends_with(".mp4"))
        name += ".mp4";
    return CacheDirectory() / name;
}

bool ImageLoader::HasFileInRAM(std::string_view url)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(CachePath(url), ec);
}

void ImageLoader::Preload(std::string_view url)
{
    Engine::Log::Info("ImageLoader: no downloads yet; " + std::string(url) + " is not fetched.");
}

}  // namespace Mirova

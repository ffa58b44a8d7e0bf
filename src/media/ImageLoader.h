// ImageLoader: the cache of remote pictures and videos, named by URL. The on-disk lookup is
// here; downloading (Preload) arrives with the remote-media work, so nothing new is cached yet.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Mirova
{

class ImageLoader
{
public:
    // <persistent data>/ImageCache
    static std::filesystem::path CacheDirectory();
    // The cache file of a URL: the SHA-1 of the URL, with ".mp4" for video URLs.
    static std::filesystem::path CachePath(std::string_view url);
    // Whether the URL's cache file exists on disk (it neither loads nor downloads).
    static bool HasFileInRAM(std::string_view url);
    // Asks for the URL to be fetched into the cache. No downloads yet: logged and skipped.
    static void Preload(std::string_view url);
};

}  // namespace Mirova

// The console's door to the remote-media cache: `media URL` loads a picture or video through it
// and says which tier answered (memory, disk or network) and the cache file. Depends on
// ImageLoader and the media HTTP client.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>

namespace Mirova::ConsoleMedia
{

// {"url","tier","kind":"picture"|"video","file","width","height" (pictures)}. A download is
// waited for, running `stepFrame` between answers, for at most `limit` of real time; false (with
// `error`) when nothing could be loaded.
bool Load(const std::string& url, std::chrono::steady_clock::duration limit,
          const std::function<void()>& stepFrame, nlohmann::json& result, std::string& error);

}  // namespace Mirova::ConsoleMedia

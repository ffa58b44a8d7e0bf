// The console's video surface for trying a video by hand or from a window test: `video play
// PATH [loop]` plays a local file on a debug surface (a square in the middle of the screen,
// above everything else), `video stop` stops it and hides the surface,
// `video` answers its state. The surface is an Engine::VideoPlayer drawing into an
// Engine::RawImage, on a persistent object of its own made on first use.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Engine
{
class World;
}

namespace Mirova::ConsoleVideo
{

constexpr const char* kSurfaceName = "VideoDebugSurface";
// Above every UI group (a group's forms sort from its depth times 10000) and every overlay.
constexpr int kSortingOrder = 1000000;
constexpr float kSurfaceSize = 480;  // canvas units

// {"prepared": true, "playing": true, "seconds": 0, "width": 64, "height": 64}; false with
// `error` ("cannot play 'PATH': reason") when the file cannot be played.
bool Play(Engine::World& world, const std::string& path, bool loop, nlohmann::json& result,
          std::string& error);
// {"stopped": true}; the surface hides.
void Stop(Engine::World& world, nlohmann::json& result);
// {"url", "shown", "prepared", "playing", "looping", "seconds", "length", "width", "height",
//  "error", "soundVolume", "region"} ("soundVolume" null without a sound voice; "region" the
// surface in screen pixels from the top left, {x, y, width, height}); the player's defaults
// before the first play.
void Describe(Engine::World& world, nlohmann::json& result);

}  // namespace Mirova::ConsoleVideo

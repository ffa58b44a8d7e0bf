/*
 * Plays one local video at a time on a debug surface and reports its state as JSON. No pointer to
 * the surface is kept between calls: each command finds it again in the world by its root's name,
 * so the world itself holds the state. Play alone may build it, while Stop and Describe only look
 * and cope with its absence. The root carries the canvas, and its first child carries the
 * rectangle, the image and the player, so hiding that child hides the picture and leaves the root
 * in place for the next Play.
 */
#include "console/ConsoleVideo.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"

namespace Mirova::ConsoleVideo
{
namespace
{
// The surface's object (holding the player and the graphic), made on first use when `make`.
Engine::SceneObject* Surface(Engine::World& world, bool make)
{
    // A root that exists is never rebuilt. Its first child is taken as the surface, so nothing
    // else may be put before that child; a root without children gives null, which Play reports as
    // an error.
    if (Engine::SceneObject* root = world.FindObject(kSurfaceName))
        return root->GetChildCount() > 0 ? root->GetChild(0) : nullptr;
    if (!make)
        return nullptr;
    Engine::SceneObject* root = world.CreateObject(kSurfaceName);
    root->SetPersistent(true);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
    Engine::SceneObject* surface = world.CreateObject("surface", root);
    auto* rect = surface->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({kSurfaceSize, kSurfaceSize});
    auto* image = surface->AddComponent<Engine::RawImage>();
    // The surface is drawn above the forms, so it must not take the taps meant for the widgets
    // under it.
    image->SetRaycastTarget(false);
    auto* player = surface->AddComponent<Engine::VideoPlayer>();
    // Bound once, here. Play does not set the texture again, so the image relies on the player
    // drawing into this same one for every later video.
    image->SetTexture(player->GetTargetTexture());
    surface->SetActive(false);
    return surface;
}

// Takes null, so callers can pass on the result of Surface unchecked.
Engine::VideoPlayer* PlayerOf(Engine::SceneObject* surface)
{
    return surface ? surface->GetComponent<Engine::VideoPlayer>() : nullptr;
}

}  // namespace

bool Play(Engine::World& world, const std::string& path, bool loop, nlohmann::json& result,
          std::string& error)
{
    Engine::SceneObject* surface = Surface(world, true);
    Engine::VideoPlayer* player = PlayerOf(surface);
    if (!player)
    {
        error = "the video surface is missing";
        return false;
    }
    surface->SetActive(true);
    // A video from an earlier Play is stopped before the path and loop flag change, as the same
    // player serves every call.
    player->Stop();
    player->SetUrl(path);
    player->SetLooping(loop);
    player->Play();
    // Asked straight after Play with no frame run in between, so a file counts as playable only if
    // the player is prepared by then. On failure the surface is hidden again.
    if (!player->IsPrepared())
    {
        error = "cannot play '" + path + "': " + player->GetError();
        surface->SetActive(false);
        return false;
    }
    result = {{"prepared", player->IsPrepared()},
              {"playing", player->IsPlaying()},
              {"seconds", player->GetTime()},
              {"width", player->GetWidth()},
              {"height", player->GetHeight()}};
    return true;
}

void Stop(Engine::World& world, nlohmann::json& result)
{
    // Stopping before the first Play builds nothing and still answers "stopped".
    if (Engine::SceneObject* surface = Surface(world, false))
    {
        if (Engine::VideoPlayer* player = PlayerOf(surface))
        {
            player->Stop();
            player->ReleaseRenderTarget();
        }
        surface->SetActive(false);
    }
    result = {{"stopped", true}};
}

namespace
{
// The surface's rectangle in screen pixels from the top left, as a screenshot's region.
nlohmann::json Region(Engine::World& world, Engine::SceneObject& surface)
{
    auto* rect = surface.GetComponent<Engine::RectTransform>();
    const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(surface);
    if (!rect || !canvas)
        return nullptr;
    // Lays out the UI first; otherwise the corners could be those from before the latest change.
    Engine::UILayout::RebuildAll(world);
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are the bottom left and top right, enough for an upright rectangle.
    const Engine::Vector2 min = canvas->CanvasToScreenPoint({corners[0].x, corners[0].y});
    const Engine::Vector2 max = canvas->CanvasToScreenPoint({corners[2].x, corners[2].y});
    const float screenHeight = world.GetScreenSize().y;
    // Canvas points count up from the bottom, the region down from the top, so y comes from the
    // top edge: with a screen 1000 high and max.y 740, y is 260.
    return {{"x", std::lround(min.x)},
            {"y", std::lround(screenHeight - max.y)},
            {"width", std::lround(max.x - min.x)},
            {"height", std::lround(max.y - min.y)}};
}
}  // namespace

void Describe(Engine::World& world, nlohmann::json& result)
{
    Engine::SceneObject* surface = Surface(world, false);
    const Engine::VideoPlayer* player = PlayerOf(surface);
    // Stands in when there is no surface yet, so the answer has the same keys before and after the
    // first Play.
    const Engine::VideoPlayer defaults;
    const Engine::VideoPlayer& p = player ? *player : defaults;
    nlohmann::json volume = nullptr;
    if (p.GetSoundVoice())
        volume = p.GetSoundVolume();
    result = {{"url", p.GetUrl()},
              {"shown", surface && surface->IsActiveSelf()},
              {"prepared", p.IsPrepared()},
              {"playing", p.IsPlaying()},
              {"looping", p.IsLooping()},
              {"seconds", p.GetTime()},
              {"length", p.GetLength()},
              {"width", p.GetWidth()},
              {"height", p.GetHeight()},
              {"error", p.GetError()},
              {"soundVolume", volume},
              {"region", surface ? Region(world, *surface) : nlohmann::json(nullptr)}};
}

}  // namespace Mirova::ConsoleVideo

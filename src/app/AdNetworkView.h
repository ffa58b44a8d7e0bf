// AdNetworkView: drives the desktop ad network stand-in from the frame loop and shows what it
// shows. Every frame it moves the network on by the frame's real (unscaled) seconds, so a game
// that pauses its clock or speeds it up does not stretch an ad, and headless the fake clock's
// frames run the ads out. On a canvas above every form it draws the full-screen ad ("Ad —
// interstitial" / "Ad — rewarded", the placement, a countdown in whole seconds and a close
// button) with a backdrop that takes every tap, and the banner as a strip at the screen's foot.
// The close button ends the ad early; a tap on the ad or on the banner is its click.
//
// Lives on a persistent object of its own (AttachAdNetworkView), so scene changes keep it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
class Text;
class World;
}  // namespace Engine

namespace Services
{
class DesktopAdNetwork;
}

namespace MirovaApp
{

class AdNetworkView final : public Engine::Component
{
    MIROVA_COMPONENT(AdNetworkView)

public:
    static constexpr int kSortingOrder = 51000;  // above every UI group and the frame-rate overlay
    // Canvas units of the 720 x 1280 reference.
    static constexpr float kBannerHeight = 100;
    static constexpr float kCloseSize = 96;

    // The network it drives and shows; null: none (the view hides).
    void SetNetwork(Services::DesktopAdNetwork* network) { m_Network = network; }
    Services::DesktopAdNetwork* GetNetwork() const { return m_Network; }

    // The overlay's parts, for tests and the console.
    Engine::SceneObject* GetFullScreen() const { return m_FullScreen.Get(); }
    Engine::SceneObject* GetCloseButton() const { return m_Close.Get(); }
    Engine::SceneObject* GetBanner() const { return m_Banner.Get(); }
    std::string GetTitle() const;
    std::string GetPlacement() const;
    std::string GetCountdown() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();

    Services::DesktopAdNetwork* m_Network = nullptr;
    Engine::Ref<Engine::SceneObject> m_Canvas;
    Engine::Ref<Engine::SceneObject> m_FullScreen;
    Engine::Ref<Engine::SceneObject> m_Close;
    Engine::Ref<Engine::SceneObject> m_Banner;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Placement;
    Engine::Ref<Engine::Text> m_Countdown;
};

// Puts the view on a persistent object of `world`, driving `network`.
AdNetworkView* AttachAdNetworkView(Engine::World& world, Services::DesktopAdNetwork& network);

}  // namespace MirovaApp

/*
 * Builds a canvas overlay for the desktop ad network and keeps it in step with the network's
 * state. Awake creates the banner and the full-screen panel, both hidden, and wires their buttons
 * to the network. Each Update first advances the network and then calls Show, which copies the
 * current ad and banner state into the widgets. The view holds no ad state of its own; taps go
 * back to the network and their effect is seen at the next Show.
 */
#include "app/AdNetworkView.h"

#include <cmath>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/DesktopAdNetwork.h"

namespace MirovaApp
{
namespace
{
// The size is added to the span between the anchors: with anchors {0,0} and {1,1} a zero size
// fills the parent, while with both anchors at one point it is the full size.
Engine::SceneObject* AddPart(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                             Engine::Vector2 size)
{
    Engine::SceneObject* object = parent.GetWorld().CreateObject(name, &parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// A panel that takes taps (an image with a button on it).
Engine::Button* MakeTappable(Engine::SceneObject& object, Engine::Color colour)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(true);
    return object.AddComponent<Engine::Button>();
}

// Hangs from the parent's top edge, so a negative y moves it down: the title at -260 with height
// 90 ends at 350, just above the placement line at 360. The width is the parent's less 160.
Engine::Text* AddLabel(Engine::SceneObject& parent, const char* name, float y, float height, int fontSize,
                       Engine::Color colour)
{
    Engine::SceneObject* object = AddPart(parent, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-160, height});
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(colour);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // The text lets taps through to the panel behind it, so touching the words still counts as a
    // tap on the ad.
    text->SetRaycastTarget(false);
    return text;
}

Engine::Text* FillWithLabel(Engine::SceneObject& parent, const char* text, int fontSize, Engine::Color colour)
{
    Engine::SceneObject* object = AddPart(parent, "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = object->AddComponent<Engine::Text>();
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

const Engine::Color kInk{1, 1, 1, 1};
}  // namespace

void AdNetworkView::Awake()
{
    Engine::World& world = GetWorld();
    Engine::SceneObject* root = world.CreateObject("AdNetworkOverlay");
    // The overlay root is a separate object, not a child of the view's own, so it needs its own
    // persistence to survive a scene change.
    root->SetPersistent(true);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
    m_Canvas.Reset(root);

    // Reads m_Network when the tap comes, not when the listener is added, so a network set or
    // replaced after Awake is the one that gets the click.
    const auto click = [this]
    {
        if (m_Network)
            m_Network->Click();
    };
    // The banner first: a full-screen ad covers it too.
    Engine::SceneObject* banner =
        AddPart(*root, "banner", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBannerHeight});
    MakeTappable(*banner, {0.18f, 0.2f, 0.26f, 1})->onClick.AddListener(click);
    FillWithLabel(*banner, "Ad \u2014 banner", 32, kInk);
    banner->SetActive(false);
    m_Banner.Reset(banner);

    Engine::SceneObject* full = AddPart(*root, "fullScreen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The backdrop covers the game and takes every tap meant for it: a tap on the ad is its click.
    MakeTappable(*full, {0.10f, 0.08f, 0.14f, 0.97f})->onClick.AddListener(click);
    m_Title.Reset(AddLabel(*full, "title", -260, 90, 56, kInk));
    m_Placement.Reset(AddLabel(*full, "placement", -360, 60, 30, {0.85f, 0.8f, 0.9f, 1}));
    m_Countdown.Reset(AddLabel(*full, "countdown", -520, 220, 160, kInk));
    // Pinned to the top right corner: 36 units in from both edges and 96 wide, it covers 36 to 132
    // from each.
    Engine::SceneObject* close =
        AddPart(*full, "close", {1, 1}, {1, 1}, {1, 1}, {-36, -36}, {kCloseSize, kCloseSize});
    MakeTappable(*close, {0.95f, 0.95f, 0.97f, 1})
        ->onClick.AddListener(
            [this]
            {
                if (m_Network)
                    m_Network->Close();
            });
    FillWithLabel(*close, "X", 48, {0.12f, 0.1f, 0.16f, 1});
    full->SetActive(false);
    m_FullScreen.Reset(full);
    m_Close.Reset(close);

    // The full-screen ad owns the back key, as on a phone: it reaches neither the game nor its
    // forms below (the ad itself ignores it; its close button ends it).
    world.GetInput().SetKeyHolder(
        [this](Engine::KeyCode key)
        { return key == Engine::KeyCode::Escape && m_Network && m_Network->GetShowing(); });
}

void AdNetworkView::OnDestroy()
{
    // The key holder captured this view; left in place, it would be called on a destroyed object
    // at the next key press.
    GetWorld().GetInput().SetKeyHolder({});
    // The reference is empty if the root has already gone, and then there is nothing left to
    // destroy.
    if (Engine::SceneObject* root = m_Canvas.Get())
        GetWorld().Destroy(root);
}

void AdNetworkView::Update()
{
    // Runs before Show, so an ad that runs out in this frame is hidden in the same frame.
    if (m_Network)
        m_Network->Update(GetWorld().GetTime().unscaledDeltaTime);
    Show();
}

void AdNetworkView::Show()
{
    using Kind = Services::DesktopAdNetwork::Kind;
    // Points at the ad kept by the network, not at a copy, so it must not be held beyond this
    // call. Null means no network or no ad.
    const auto* showing = m_Network && m_Network->GetShowing() ? &*m_Network->GetShowing() : nullptr;
    // Every widget is looked up through its reference and skipped if it is gone, so a destroyed
    // overlay does not break the frame loop.
    if (Engine::SceneObject* full = m_FullScreen.Get())
        full->SetActive(showing != nullptr);
    if (showing)
    {
        if (Engine::Text* title = m_Title.Get())
            title->SetText(showing->kind == Kind::Rewarded ? "Ad \u2014 rewarded" : "Ad \u2014 interstitial");
        if (Engine::Text* placement = m_Placement.Get())
            placement->SetText(showing->placement);
        // Rounded up, so 4.2 seconds left reads "5" and 0.3 still reads "1"; 0 appears only when
        // no time is left. The cast to long keeps to_string from adding decimals.
        if (Engine::Text* countdown = m_Countdown.Get())
            countdown->SetText(std::to_string(static_cast<long>(std::ceil(showing->secondsLeft))));
    }
    // Set apart from the full-screen ad, since both can be up at once; without a network the
    // banner hides.
    if (Engine::SceneObject* banner = m_Banner.Get())
        banner->SetActive(m_Network && m_Network->IsBannerShown());
}

// Show leaves the texts alone when no ad is up, so after an ad this still answers that ad's title.
// Whether one is showing has to be read from the full-screen object. The same holds for the
// placement and the countdown.
std::string AdNetworkView::GetTitle() const
{
    const Engine::Text* text = m_Title.Get();
    return text ? text->GetText() : std::string();
}

std::string AdNetworkView::GetPlacement() const
{
    const Engine::Text* text = m_Placement.Get();
    return text ? text->GetText() : std::string();
}

std::string AdNetworkView::GetCountdown() const
{
    const Engine::Text* text = m_Countdown.Get();
    return text ? text->GetText() : std::string();
}

AdNetworkView* AttachAdNetworkView(Engine::World& world, Services::DesktopAdNetwork& network)
{
    Engine::SceneObject* holder = world.CreateObject("AdNetwork");
    holder->SetPersistent(true);
    auto* view = holder->AddComponent<AdNetworkView>();
    // Set after the component is added, so Awake cannot count on a network. The view keeps the
    // bare pointer: the network must outlive it, or be cleared with SetNetwork(nullptr) first.
    view->SetNetwork(&network);
    return view;
}

}  // namespace MirovaApp

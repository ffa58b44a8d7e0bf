/*
 * Measures the frame rate over intervals of real time and draws it on an overlay object that it
 * creates itself. Awake builds the overlay and its two labels, Update counts frames and renews
 * `fps`, and both end in Place, which brings positions and texts in line with the current state.
 * The overlay is a separate object, so OnEnable, OnDisable and OnDestroy must pass the component's
 * state on to it.
 */
#include "ui/ShowFPS.h"

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

namespace
{
constexpr int kFontSize = 24;

Engine::Text* AddLabel(Engine::SceneObject& overlay, const char* name, Engine::TextAnchor alignment)
{
    Engine::SceneObject* object = overlay.GetWorld().CreateObject(name, &overlay);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    // Anchors and pivot all sit at the parent's top-left corner, which lets PlaceLabel position a
    // label by its own top-left corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    auto* text = object->AddComponent<Engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(alignment);
    // Keeps the labels from catching taps meant for the interface beneath them.
    text->SetRaycastTarget(false);
    return text;
}

// A label's box in screen pixels from the top-left corner.
void PlaceLabel(Engine::Text& text, float x, float y, float width, float height)
{
    // Dereferenced unchecked: the label must come from AddLabel, which gives it a RectTransform.
    auto& rect = *text.GetSceneObject().GetComponent<Engine::RectTransform>();
    // Canvas y grows upwards, so a distance down from the top is negated: 30 becomes -30.
    rect.SetAnchoredPosition({x, -y});
    rect.SetSizeDelta({width, height});
}
}  // namespace

void ShowFPS::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("FrameInternal", FrameInternal);
    v.Field("isShowUDPDelay", isShowUDPDelay);
    v.Field("udpDelayText", udpDelayText);
}

void ShowFPS::Awake()
{
    Engine::World& world = GetWorld();
    Engine::SceneObject* overlay = world.CreateObject("ShowFPSOverlay");
    // The overlay must survive scene changes exactly when the component's own object does.
    overlay->SetPersistent(GetSceneObject().IsPersistent());
    auto* canvas = overlay->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(kOverlaySortingOrder);
    overlay->AddComponent<Engine::CanvasScaler>();
    m_Overlay.Reset(overlay);
    m_FpsText.Reset(AddLabel(*overlay, "fps", Engine::TextAnchor::UpperRight));
    m_UdpText.Reset(AddLabel(*overlay, "udpDelay", Engine::TextAnchor::UpperLeft));
    // Starts the first interval now; from 0 it would include the whole time since startup and give
    // a far too low first rate.
    lastFrame = world.GetTime().realtimeSinceStartup;
    Place();
}

void ShowFPS::OnEnable()
{
    if (Engine::SceneObject* overlay = m_Overlay.Get())
        overlay->SetActive(true);
}

void ShowFPS::OnDisable()
{
    if (Engine::SceneObject* overlay = m_Overlay.Get())
        overlay->SetActive(false);
}

void ShowFPS::OnDestroy()
{
    // The overlay was created without a parent, so destroying the component's object wouldn't
    // remove it.
    if (Engine::SceneObject* overlay = m_Overlay.Get())
        GetWorld().Destroy(overlay);
}

void ShowFPS::Update()
{
    ++mFramer;
    const double now = GetWorld().GetTime().realtimeSinceStartup;
    const double elapsed = now - lastFrame;
    // The second test prevents a division by zero when FrameInternal is 0 or less and no time has
    // passed.
    if (elapsed >= FrameInternal && elapsed > 0)
    {
        // Divides by the time really elapsed, not by FrameInternal, and drops the fraction: 31
        // frames in 0.52 s are 59.6, shown as 59.
        fps = static_cast<int>(mFramer / elapsed);
        mFramer = 0;
        lastFrame = now;
    }
    // Runs every frame because the window size and the public delay fields can change at any time.
    Place();
}

void ShowFPS::Place()
{
    Engine::SceneObject* overlay = m_Overlay.Get();
    if (!overlay)
        return;
    const Engine::Vector2 screen = GetWorld().GetScreenSize();
    // Positions depend only on the screen size, so they are redone only when it changes; the
    // initial {-1, -1} forces the first pass. At a width of 1920 the rate label spans x 1760 to
    // 1910 and the delay label 920 to 1920.
    if (screen != m_PlacedScreen)
    {
        m_PlacedScreen = screen;
        // The screen as the reference: one canvas unit per pixel at any window size.
        if (auto* scaler = overlay->GetComponent<Engine::CanvasScaler>())
            scaler->SetReferenceResolution(screen);
        if (Engine::Text* text = m_FpsText.Get())
            PlaceLabel(*text, screen.x - 160, 30, 150, 100);
        if (Engine::Text* text = m_UdpText.Get())
            PlaceLabel(*text, screen.x - 1000, 50, 1000, 100);
    }
    // m_ShownFps starts at -1, so the first call writes "FPS:0" before any interval has been
    // measured.
    if (Engine::Text* text = m_FpsText.Get(); text && fps != m_ShownFps)
    {
        m_ShownFps = fps;
        text->SetText(fmt::format("FPS:{0}", fps));
    }
    if (Engine::Text* text = m_UdpText.Get())
    {
        // Compares before setting, so an unchanged state or text costs no update of the label.
        if (text->GetSceneObject().IsActiveSelf() != isShowUDPDelay)
            text->GetSceneObject().SetActive(isShowUDPDelay);
        if (isShowUDPDelay && text->GetText() != udpDelayText)
            text->SetText(udpDelayText);
    }
}

}  // namespace Mirova

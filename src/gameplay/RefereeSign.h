// RefereeSign: one referee's sign on the final stage. Show(score, delay) turns on the digit
// object of the score and swings the sign into view. A sign whose shouldShowDialog is set is
// also a hidden developer door: `clickTimes` taps on the sign layer within `during` ms open the
// back-door panel (form KelmoBackDoor). Taps come from EasyInput; a tap counts when a ray through
// the touch point, from the UI camera or else the scene camera, enters a collider of the sign layer.
//
// Template fields: "points" (object paths, one per digit 0..n), "shouldShowDialog", "clickTimes",
// "during" (milliseconds).
#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/InputListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TweenSequence.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class RefereeSign final : public Engine::Component, public InputListener
{
    MIROVA_COMPONENT(RefereeSign)

public:
    // Where the sign swings to, in local y and angles.
    static constexpr float ShownLocalY = -5;
    static constexpr float GoneLocalY = -10;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Activates exactly points[score] (none when out of range), faces the sign sideways
    // (0, 90, 0); after `delay` s it drops to local y -5 while turning to (-17, 180, 0) over
    // 0.5 s, holds 1 s and drops to local y -10 over 0.5 s. A new Show replaces a running one.
    void Show(int score, float delay);

    // One tap on the sign layer at `nowMs`. A tap more than `during` ms after the first of the
    // current series starts a new series; reaching `clickTimes` resets the count and opens the
    // back-door panel. True when it opened the panel.
    bool CountClick(std::int64_t nowMs);
    int CurrentTimes() const { return currentTimes; }
    bool IsListening() const { return m_Registered; }

    // InputListener: only the click counts.
    void OnMouseDown() override {}
    void OnMouseUp() override {}
    void OnMouseClick() override;
    void OnMouseMove(Engine::Vector2) override {}

    std::vector<Engine::Ref<Engine::SceneObject>> points;
    bool shouldShowDialog = false;
    int clickTimes = 5;
    int during = 1500;  // ms
    std::int64_t beginClickstamp = 0;
    std::int64_t lastClickTimestamp = 0;
    int currentTimes = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The touch point's ray hits a collider of the sign layer.
    bool TapHitsSignLayer() const;

    Engine::TweenSequenceHandle m_ShowSequence;
    bool m_Registered = false;
};

}  // namespace Mirova

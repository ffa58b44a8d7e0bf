// ShowFPS: a developer overlay of the frame rate. Counts frames; every FrameInternal seconds of
// real time `fps` = frames / elapsed seconds. Draws "FPS:" and `fps` at the screen's top right
// (x = screen width - 160, y = 30 from the top, 150 x 100 pixels, size 24, white, right-aligned)
// and, with isShowUDPDelay, `udpDelayText` at x = screen width - 1000, y = 50 (1000 x 100), on
// an overlay canvas of its own above every form (one canvas unit per pixel), which lives and
// shows with the component. Depends on the engine's Canvas, CanvasScaler and Text.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class ShowFPS final : public Engine::Component
{
    MIROVA_COMPONENT(ShowFPS)

public:
    // Above every UI group: the start scene stacks its five at depth × 10000 (0 to 40000), each
    // form of a group 100 above the one below it.
    static constexpr int kOverlaySortingOrder = 50000;

    float FrameInternal = 0.5f;
    bool isShowUDPDelay = false;
    std::string udpDelayText;

    void VisitFields(Engine::FieldVisitor& v) override;

    int GetFps() const { return fps; }
    Engine::Text* GetFpsText() const { return m_FpsText.Get(); }
    Engine::Text* GetUdpDelayText() const { return m_UdpText.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Place();

    int fps = 0;
    int mFramer = 0;
    double lastFrame = 0;
    int m_ShownFps = -1;
    Engine::Vector2 m_PlacedScreen{-1, -1};
    Engine::Ref<Engine::SceneObject> m_Overlay;
    Engine::Ref<Engine::Text> m_FpsText;
    Engine::Ref<Engine::Text> m_UdpText;
};

}  // namespace Mirova

// VideoPlayerUI: the self-promotion video form (VideoPlayerUI, 10200) that stands in for a missing
// rewarded ad. Opened by AdProxy::ShowSelfAd with a std::shared_ptr<VideoPlayerData>: it plays the
// cached video once with a 20 s countdown on real time, then shows the install call-to-action; the
// end picture replaces the video when it stops. Every close pays the reward callback (an empty
// reward). Depends on the media cache (ImageLoader), the engine's video surface and raw image,
// the web view and the analytics facade.
//
// Close rule: the close button is inert while `elapsesTime` is above 0; it drops to 0 when the
// countdown runs out or when the video stops with its ".png" end picture at hand in the cache.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "ui/GuiForm.h"

namespace Engine
{
class RawImage;
class SceneObject;
class Text;
class Texture2D;
class VideoPlayer;
}  // namespace Engine

namespace Mirova
{

struct VideoPlayerData;

class VideoPlayerUI final : public GuiForm
{
    MIROVA_COMPONENT(VideoPlayerUI)

public:
    static constexpr int RewardMAXSecond = 20;
    static constexpr float InstallScale = 1.2f;
    static constexpr float InstallPulseSeconds = 1;
    // The fail code reported when the cache cannot provide the video at opening.
    static constexpr int kFailNotAvailable = 0;

    VideoPlayerUI();

    // Template fields: "videoPlayer", "videoImage" (the raw image showing the surface),
    // "countDownGo", "finshGo", "txtCountDown", "endPic", "InstallNow".
    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The template's buttons ("OnClickClose", "OnClickVideo").
    void OnClickClose();
    void OnClickVideo();

    int ElapsesTime() const { return elapsesTime; }
    bool RealFinishTag() const { return realFinishTag; }
    Engine::VideoPlayer* GetVideoPlayer() const { return videoPlayer.Get(); }

private:
    void ShowFinished();
    void RefreshCountDown();
    void CancelTimer();
    void OnTick();
    // Step 4: the video has stopped; shows its end picture when the cache holds it now.
    void OnVideoStopped();
    // Sizes the video's raw image to the picture's aspect inside the video area.
    void FitVideo();
    std::string Uid() const;

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::RawImage> videoImage;
    Engine::Ref<Engine::SceneObject> countDownGo;
    Engine::Ref<Engine::SceneObject> finshGo;
    Engine::Ref<Engine::Text> txtCountDown;
    Engine::Ref<Engine::RawImage> endPic;
    Engine::Ref<Engine::SceneObject> InstallNow;

    int elapsesTime = 0;
    Engine::TimerId _timer = Engine::kNoTimer;
    bool realFinishTag = false;
    bool m_Started = false;  // the video was started: the per-frame end check runs
    std::shared_ptr<VideoPlayerData> videoData;
    std::shared_ptr<Engine::Texture2D> renderTexture;
};

}  // namespace Mirova

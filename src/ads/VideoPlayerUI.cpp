// VideoPlayerUI: the countdown, the end of the video, the close rule and the click-through.
#include "ads/VideoPlayerUI.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ads/VideoPlayerData.h"
#include "analytics/TLog.h"
#include "media/ImageLoader.h"
#include "media/MediaResources.h"
#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/UrlOpener.h"
#include "web/WebViewController.h"

namespace Mirova
{
namespace
{
// An empty reference is skipped, so a template may lack a part without each caller testing for it.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

// The component's whole scene object is switched, not just the component.
template <class T>
void SetShown(const Engine::Ref<T>& component, bool shown)
{
    if (T* c = component.Get())
        c->GetSceneObject().SetActive(shown);
}

// The largest size of the picture's aspect that fits the parent's box (the parent's own size
// when the picture has none yet).
void FitInParent(Engine::RawImage* image, int width, int height)
{
    if (!image)
        return;
    auto* rect = image->GetSceneObject().GetComponent<Engine::RectTransform>();
    Engine::SceneObject* parent = image->GetSceneObject().GetParent();
    auto* box = parent ? parent->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect || !box)
        return;
    const Engine::Vector2 area = box->GetSizeDelta();
    // Any size of zero or less stops here, which also keeps the divisions below from dividing by
    // zero.
    if (width <= 0 || height <= 0 || area.x <= 0 || area.y <= 0)
    {
        rect->SetSizeDelta(area);
        return;
    }
    // The smaller ratio wins, so neither side sticks out: 1280 x 720 in a 640 x 640 box gives
    // min(0.5, 0.89) = 0.5, hence 640 x 360.
    const float scale = std::min(area.x / static_cast<float>(width), area.y / static_cast<float>(height));
    rect->SetSizeDelta({static_cast<float>(width) * scale, static_cast<float>(height) * scale});
}
}  // namespace

VideoPlayerUI::VideoPlayerUI()
{
    RegisterClick("OnClickClose", [this] { OnClickClose(); });
    RegisterClick("OnClickVideo", [this] { OnClickVideo(); });
}

void VideoPlayerUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("videoPlayer", videoPlayer);
    v.Field("videoImage", videoImage);
    v.Field("countDownGo", countDownGo);
    v.Field("finshGo", finshGo);
    v.Field("txtCountDown", txtCountDown);
    v.Field("endPic", endPic);
    v.Field("InstallNow", InstallNow);
}

std::string VideoPlayerUI::Uid() const
{
    return videoData ? std::to_string(videoData->VideoConfig.UID) : std::string();
}

void VideoPlayerUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Reset before the first early return, so a refused opening leaves no state of an earlier one
    // for OnUpdate or the click handlers.
    m_Started = false;
    realFinishTag = false;
    elapsesTime = 0;
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so a unique_ptr or a raw pointer is refused, and so is an empty shared_ptr.
    const auto* data = std::any_cast<std::shared_ptr<VideoPlayerData>>(&userData);
    if (!data || !*data)
    {
        Engine::Log::Warning("VideoPlayerUI: opened without a VideoPlayerData; closed.");
        Close();
        return;
    }
    videoData = *data;
    // One texture serves all openings of this form. Setting it to 0 x 0 drops the last frame of
    // the previous video before the surface is shown again.
    if (!renderTexture)
        renderTexture = std::make_shared<Engine::Texture2D>(0, 0);
    renderTexture->Reinitialize(0, 0);
    Engine::VideoPlayer* player = videoPlayer.Get();
    if (player)
        player->SetTargetTexture(renderTexture);
    if (Engine::RawImage* image = videoImage.Get())
        image->SetTexture(renderTexture);
    SetShown(endPic, false);
    SetShown(finshGo, false);

    const DRVideoConfig& row = videoData->VideoConfig;
    ImageLoader* cache = ImageLoader::Instance();
    const std::shared_ptr<IResource> resource = cache ? cache->GetImageAutoLoad(row.Url, true) : nullptr;
    // The cast also rejects a resource of another kind, such as a picture under a video's address.
    // `resource` must outlive `video`, which merely points into it.
    const auto* video = dynamic_cast<const VideoResource*>(resource.get());
    if (!video || !player)
    {
        Engine::Log::Warning(fmt::format("VideoPlayerUI: video {0} ({1}) is not available{2}; closed.",
                                         row.UID, row.Url,
                                         player ? "" : " (the template has no video surface)"));
        // The callback is called through a copy, which stays alive even if the call leads to
        // videoData being dropped.
        if (const AdFailCallBack fail = videoData->FailCallBack)
            fail(Uid(), kFailNotAvailable);
        Close();
        return;
    }

    // Despite its name this holds the seconds left: OnTick counts it down, and OnClickClose
    // refuses while it is above 0.
    elapsesTime = RewardMAXSecond;
    SetShown(videoImage, true);
    player->SetUrl(video->VideoUrl());
    player->SetLooping(false);
    player->SetPlaybackSpeed(1);
    player->Play();
    FitVideo();
    SetShown(countDownGo, true);
    SetShown(finshGo, false);
    SetShown(txtCountDown, true);
    RefreshCountDown();
    // A timer still running would tick alongside the new one and count down twice as fast.
    CancelTimer();
    Engine::Ref<VideoPlayerUI> self(this);
    // The real-time clock keeps the countdown independent of game time.
    _timer = GetWorld().GetTimers().Repeat(
        1,
        [self]
        {
            if (VideoPlayerUI* form = self.Get())
                form->OnTick();
        },
        this, Engine::TimerClock::Real);
    // Set only after the whole setup, because OnUpdate and OnClickVideo take it to mean that a
    // video is under way.
    m_Started = true;
    if (const AdTextCallBack shown = videoData->ShownCallBack)
        shown(Uid());
    TLog::self_ad_impression(row.Ad_Id, row.Ad_Name, row.Ad_Target_App, row.ClickLink);
}

// A size not known yet is passed as 0, for which FitInParent uses the parent's whole box.
void VideoPlayerUI::FitVideo()
{
    const Engine::VideoPlayer* player = videoPlayer.Get();
    FitInParent(videoImage.Get(), player ? player->GetWidth() : 0, player ? player->GetHeight() : 0);
}

void VideoPlayerUI::RefreshCountDown()
{
    if (Engine::Text* text = txtCountDown.Get())
        text->SetText(fmt::format("{0}", elapsesTime));
}

// With 2 left, the first tick shows 1 and returns; the next shows 0, stops the timer and brings up
// the finished state.
void VideoPlayerUI::OnTick()
{
    --elapsesTime;
    RefreshCountDown();
    if (elapsesTime > 0)
        return;
    CancelTimer();
    ShowFinished();
}

// Can be called at any time and repeatedly, as the handle is reset to kNoTimer after each cancel.
void VideoPlayerUI::CancelTimer()
{
    if (_timer != Engine::kNoTimer)
        GetWorld().GetTimers().Cancel(_timer);
    _timer = Engine::kNoTimer;
}

// Reached from OnTick when the countdown runs out and from OnVideoStopped when an end picture is
// ready, possibly both in one opening.
void VideoPlayerUI::ShowFinished()
{
    SetShown(finshGo, true);
    SetShown(countDownGo, false);
    Engine::SceneObject* cta = InstallNow.Get();
    if (!cta)
        return;
    Engine::Transform& transform = cta->GetTransform();
    // The end picture can come after the countdown: one pulse, not two on top of each other.
    Engine::Tweens::KillTweensOf(transform);
    // A killed pulse can leave the object at an in-between scale, and the new one has to start
    // from 1.
    transform.SetLocalScale({1, 1, 1});
    Engine::Tweens::Scale(transform, InstallScale, InstallPulseSeconds)
        ->SetEase(Engine::Ease::Linear)
        ->SetLoops(-1, Engine::LoopType::Yoyo)
        ->SetUpdate(true);
}

void VideoPlayerUI::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!m_Started || realFinishTag)
        return;
    const Engine::VideoPlayer* player = videoPlayer.Get();
    // A player that is still preparing is not playing either, so IsPrepared tells the end of the
    // video from its beginning. realFinishTag then limits the reaction to once per opening.
    if (player && player->IsPrepared() && !player->IsPlaying())
    {
        realFinishTag = true;
        OnVideoStopped();
    }
}

void VideoPlayerUI::OnVideoStopped()
{
    const std::string& picture = videoData ? videoData->VideoConfig.EndPic : std::string();
    // The test is case-sensitive: a name ending in ".PNG" counts as no picture, and the countdown
    // goes on.
    if (picture.empty() || !picture.ends_with(".png"))
        return;
    ImageLoader* cache = ImageLoader::Instance();
    const std::shared_ptr<IResource> resource = cache ? cache->GetImageAutoLoad(picture, true) : nullptr;
    const auto* texture = dynamic_cast<const TextureResource*>(resource.get());
    if (!texture || !texture->texture)
        return;  // not at hand now: the countdown finishes as usual
    // The end picture cuts the countdown short: with 0 left, OnClickClose lets the player out. The
    // returns above leave the remaining seconds to run.
    elapsesTime = 0;
    CancelTimer();
    ShowFinished();
    if (Engine::RawImage* image = endPic.Get())
    {
        const TextureSprite sprite = texture->CreateSprite();
        image->SetTexture(sprite.texture);
        if (auto* rect = image->GetSceneObject().GetComponent<Engine::RectTransform>())
            rect->SetPivot({sprite.pivotX, sprite.pivotY});
        FitInParent(image, static_cast<int>(sprite.width), static_cast<int>(sprite.height));
        // Switched on only after texture, pivot and size are set, so the picture does not appear
        // with old values.
        image->GetSceneObject().SetActive(true);
    }
    SetShown(videoImage, false);
}

void VideoPlayerUI::OnClickClose()
{
    if (elapsesTime > 0 || !videoData)
        return;
    // Called before Close(), because OnClose moves videoData out and Uid() would then give an
    // empty text.
    if (const AdTextCallBack close = videoData->CloseCallBack)
        close(Uid());
    Close();
}

void VideoPlayerUI::OnClickVideo()
{
    // The countdown plays no part here: a click counts from the start of the video until the form
    // closes.
    if (!videoData || !m_Started)
        return;
    const DRVideoConfig& row = videoData->VideoConfig;
    // The link comes from remote configuration: only a web address reaches the web view.
    if (!Services::UrlOpener::IsWebAddress(row.ClickLink))
        Engine::Log::Warning(
            fmt::format("VideoPlayerUI: the link of video {0} is not a web address; not opened: {1}", row.UID,
                        row.ClickLink));
    else if (WebViewController* web = WebViewController::Instance())
        web->openWebView(row.ClickLink, "");
    // The click is logged and reported whether or not a page was opened.
    TLog::self_ad_click(row.Ad_Id, row.Ad_Name, row.Ad_Target_App, row.ClickLink);
    if (const AdTextCallBack click = videoData->ClickCallBack)
        click(Uid());
}

void VideoPlayerUI::OnClose(bool isShutdown, const UserData& userData)
{
    // Closing can follow an opening that failed halfway, so each step below copes with a part that
    // was never set up.
    if (renderTexture)
        renderTexture->Reinitialize(0, 0);
    SetShown(endPic, false);
    if (Engine::RawImage* image = endPic.Get())
        image->SetTexture(nullptr);
    if (Engine::VideoPlayer* player = videoPlayer.Get())
        player->Stop();
    // The pulse loops without end, so it has to be stopped here.
    if (Engine::SceneObject* cta = InstallNow.Get())
        Engine::Tweens::KillTweensOf(cta->GetTransform());
    CancelTimer();
    realFinishTag = false;
    m_Started = false;
    elapsesTime = 0;
    // The form's copy of the record goes now; the pool has it back once the UI service lets go
    // of the user data too.
    const std::shared_ptr<VideoPlayerData> data = std::move(videoData);
    // The UID is read from the local copy, since Uid() finds videoData empty after the move.
    if (data)
        if (const AdRewardCallBack reward = data->RewardCallBack)
            reward(std::to_string(data->VideoConfig.UID), AdReward{});
    GuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mirova

/*
 * Shows a score on a sign that swings in, holds and drops away, and counts taps on the sign layer
 * that open a hidden panel. With shouldShowDialog set, Start registers the sign with EasyInput; a
 * click then goes through OnMouseClick, the ray test and CountClick, which opens the form once the
 * series is long enough. OnDestroy kills the running tween and takes the registration back.
 */
#include "gameplay/RefereeSign.h"

#include "gameplay/EasyInput.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "shell/Constant.h"
#include "shell/Enums.h"
#include "ui/UIExtension.h"
#include "util/TransformUtility.h"

namespace Mirova
{
namespace
{
constexpr float kSwingDuration = 0.5f;
constexpr float kHold = 1.0f;
const Engine::Vector3 kSidewaysAngles{0, 90, 0};
const Engine::Vector3 kFacingAngles{-17, 180, 0};
}  // namespace

void RefereeSign::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("points", points);
    v.Field("shouldShowDialog", shouldShowDialog);
    v.Field("clickTimes", clickTimes);
    v.Field("during", during);
}

void RefereeSign::Start()
{
    currentTimes = 0;
    // The flag is read here once, so setting it after Start does not make the sign listen.
    if (!shouldShowDialog)
        return;
    if (EasyInput* input = EasyInput::Instance())
    {
        input->Register(this);
        m_Registered = true;
    }
}

void RefereeSign::OnDestroy()
{
    if (m_ShowSequence)
        m_ShowSequence->Kill();
    m_ShowSequence.reset();
    // Asking for the instance would make a new EasyInput while the scene is torn down.
    if (m_Registered && EasyInput::HasInstance())
        EasyInput::Instance()->UnRegister(this);
    m_Registered = false;
}

void RefereeSign::Show(int score, float delay)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        if (Engine::SceneObject* digit = points[i].Get())
            digit->SetActive(static_cast<int>(i) == score);

    Engine::Transform& t = GetTransform();
    t.SetLocalEulerAngles(kSidewaysAngles);
    // Two live sequences would both move this transform, so the old one is killed before its
    // handle is replaced.
    if (m_ShowSequence)
        m_ShowSequence->Kill();
    m_ShowSequence = Engine::Tweens::Sequence(*this);
    // Join starts the turn together with the move. With a delay of 0.3 s both run from 0.3 to 0.8
    // s, the hold lasts to 1.8 s and the last drop ends at 2.3 s.
    m_ShowSequence->AppendInterval(delay)
        ->Append(Engine::Tweens::LocalMoveY(t, ShownLocalY, kSwingDuration))
        ->Join(Engine::Tweens::LocalRotate(t, kFacingAngles, kSwingDuration))
        ->AppendInterval(kHold)
        ->Append(Engine::Tweens::LocalMoveY(t, GoneLocalY, kSwingDuration));
}

bool RefereeSign::CountClick(std::int64_t nowMs)
{
    // The window runs from the first tap, not the previous one: with `during` at 1500, a series
    // begun at 0 still takes a tap at 1500, while one at 1501 starts over at 1.
    if (currentTimes == 0 || nowMs - beginClickstamp > during)
    {
        beginClickstamp = nowMs;
        currentTimes = 1;
    }
    else
    {
        ++currentTimes;
    }
    lastClickTimestamp = nowMs;
    if (currentTimes < clickTimes)
        return false;
    // Cleared before the form is opened, so a failed opening also needs a full new series.
    currentTimes = 0;
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    if (!ui)
    {
        Engine::Log::Warning("RefereeSign: no UI service; the back-door panel cannot open.");
        return false;
    }
    return UIExtension::OpenUIForm(*ui, UIFormType::KelmoBackDoor).has_value();
}

void RefereeSign::OnMouseClick()
{
    if (!shouldShowDialog || !IsActiveAndEnabled() || !TapHitsSignLayer())
        return;
    const auto nowMs = static_cast<std::int64_t>(GetWorld().GetTime().realtimeSinceStartup * 1000.0);
    CountClick(nowMs);
}

bool RefereeSign::TapHitsSignLayer() const
{
    const int layer = Constant::Layer::SignLayerId();
    // A negative layer must not reach the shift that builds the ray's mask.
    if (layer < 0 || !EasyInput::HasInstance())
        return false;
    const Engine::Vector2 touch = EasyInput::Instance()->GetLastPosition();
    // The UI camera first; the signs stand in the 3-D scene, so the scene camera (the one that
    // shows them) is asked too when the UI camera is absent or sees nothing there.
    Engine::Camera* cameras[] = {TransformUtility::GetGuiCamera(), TransformUtility::GetScenceCamera(),
                                 GetWorld().GetMainCamera()};
    for (Engine::Camera* camera : cameras)
    {
        if (!camera)
            continue;
        Engine::RaycastHit hit;
        if (GetWorld().GetTriggers().Raycast(camera->ScreenPointToRay(touch), hit, camera->farClipPlane,
                                             1u << layer))
            return true;
    }
    return false;
}

}  // namespace Mirova

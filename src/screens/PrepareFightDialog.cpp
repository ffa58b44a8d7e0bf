/*
 * Offers a faster start to a level: OnOpen takes the start action from the user data and picks a
 * fixed speed or a swinging pointer, and OnClose hands rateValue to that action. rateValue is 1 on
 * opening and changes only in the ad's reward callback, so declining or a failed ad leaves normal
 * speed. Each tween tick moves the pointer and calls OnSwingStep, which reads the angle back and
 * updates the button text and the highlighted rate. The borders in angles must be filled before
 * the swing starts, and rateValue set before Close.
 */
#include "screens/PrepareFightDialog.h"

#include <any>
#include <string>

#include <fmt/format.h>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "screens/SwingSectors.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserLayerManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
constexpr std::string_view kShow = "show";
constexpr std::string_view kClick = "click";
constexpr std::string_view kRewarded = "1";
constexpr std::string_view kFailed = "2";
constexpr std::string_view kClosed = "3";

int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

void LogSpeedPopup(std::string_view action, std::string_view record = {})
{
    TLog::speed_popup(PlayerLevel(), UserLayerManager::Instance().UserLayerName(), action, record);
}
}  // namespace

PrepareFightDialog::PrepareFightDialog()
{
    RegisterClick("OnAdClick", [this] { OnAdClick(); });
    RegisterClick("OnClickNothank", [this] { OnClickNothank(); });
}

void PrepareFightDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("pointerImage", pointerImage);
    v.Field("Rates", Rates);
    v.Field("rateTexts", rateTexts);
    v.Field("claimText", claimText);
    v.Field("SpeedRndGo", SpeedRndGo);
    v.Field("Nothank", Nothank);
    v.Field("constantGo", constantGo);
    v.Field("white", white_);
    v.Field("red", red_);
    v.Field("green", green_);
    v.Field("strBtnInfo", strBtnInfo);
    v.Field("strBtnInfoKey", strBtnInfoKey);
}

void PrepareFightDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null unless the data holds exactly a StartAction; a bare
    // lambda stored in the user data would not match and must be wrapped first.
    const auto* start = std::any_cast<StartAction>(&userData);
    m_ChooseSpeedCb = start ? *start : StartAction();
    if (!m_ChooseSpeedCb)
        Engine::Log::Warning("PrepareFightDialog: opened without a start action; its close starts no level.");

    m_BtnInfo = strBtnInfo;
    const Framework::LocalizationComponent* dictionary = UIExtension::FindService(GameEntry::Localization);
    if (dictionary && !strBtnInfoKey.empty() && dictionary->HasRawString(strBtnInfoKey))
        m_BtnInfo = dictionary->GetRawString(strBtnInfoKey);

    // Resets what an earlier opening may have left, so a speed bought then is not handed out
    // again; preIndex -1 stands for no sector yet, so the first step colours a rate.
    rateValue = 1;
    currentAngle = clickAdAngle = SwingSectors::Max;
    preIndex = -1;
    angles.clear();
    m_SpeedType = ABTestManager::CurSpeedType();
    const bool swing = m_SpeedType == static_cast<int>(BeginSpeedType::Speed_Change);
    if (Engine::SceneObject* picture = constantGo.Get())
        picture->SetActive(!swing);
    if (swing)
    {
        if (Engine::SceneObject* group = SpeedRndGo.Get())
            group->SetActive(true);
        // Borders and rate texts are paired by index, so both lists must be non-empty and equally
        // long; otherwise angles stays empty and SectorRate returns 1.
        if (!Rates.empty() && Rates.size() == rateTexts.size())
        {
            angles = SwingSectors::Borders(static_cast<int>(Rates.size()));
            for (std::size_t i = 0; i < Rates.size(); ++i)
                if (Engine::Text* text = rateTexts[i].Get())
                {
                    text->SetText(fmt::format("X{0}", Rates[i]));
                    text->SetColor(white_);
                }
        }
        else
        {
            Engine::Log::Warning(fmt::format(
                "PrepareFightDialog: {0} rates but {1} rate texts; the pointer has no sectors and pays x1.",
                Rates.size(), rateTexts.size()));
        }
        StartSwing();
    }
    else
    {
        StopSwing();
        if (Engine::SceneObject* group = SpeedRndGo.Get())
            group->SetActive(false);
        // A type other than Speed_Change and Speed_1_5 gets ConstantSpeed.
        m_constantSpeed =
            m_SpeedType == static_cast<int>(BeginSpeedType::Speed_1_5) ? Speed_1_5Rate : ConstantSpeed;
        ShowClaimText(m_constantSpeed);
    }
    LogSpeedPopup(kShow);
}

void PrepareFightDialog::OnClose(bool isShutdown, const UserData& userData)
{
    StopSwing();
    GuiForm::OnClose(isShutdown, userData);
    // The action is moved out and the member cleared before the call, so it runs at most once per
    // opening, and last, after the base class has finished closing.
    StartAction start = std::move(m_ChooseSpeedCb);
    m_ChooseSpeedCb = {};
    if (start && !isShutdown)
        start(rateValue);
}

bool PrepareFightDialog::IsSwinging() const
{
    return m_Swing && m_Swing->IsActive();
}

void PrepareFightDialog::StartSwing()
{
    StopSwing();
    Engine::SceneObject* pointer = pointerImage.Get();
    if (!pointer)
        return;
    Engine::Transform& transform = pointer->GetTransform();
    transform.SetLocalEulerAngles({0, 0, SwingSectors::Max});
    OnSwingStep();
    m_Swing = Engine::Tweens::Value(*pointer, SwingSectors::Max, SwingSectors::Min, SwingSeconds,
                                    [self = Engine::Ref<PrepareFightDialog>(this)](float z)
                                    {
                                        // The tween may tick after the dialog or its pointer is
                                        // gone, so both are looked up again each time.
                                        PrepareFightDialog* dialog = self.Get();
                                        Engine::SceneObject* needle =
                                            dialog ? dialog->pointerImage.Get() : nullptr;
                                        if (!needle)
                                            return;
                                        needle->GetTransform().SetLocalEulerAngles({0, 0, z});
                                        dialog->OnSwingStep();
                                    });
    // Yoyo runs the same 0.8 s back again, so a full sweep there and back takes 1.6 s, and it
    // repeats until StopSwing.
    m_Swing->SetEase(Engine::Ease::Linear)->SetLoops(-1, Engine::LoopType::Yoyo);
}

void PrepareFightDialog::StopSwing()
{
    if (m_Swing)
        m_Swing->Kill();
    m_Swing.reset();
}

float PrepareFightDialog::SectorRate(float angle) const
{
    if (angles.empty())
        return 1;
    // With rates 1.5, 2 and 3, an angle in sector 1 gives 2; a sector past the end gives 1.
    const int sector = SwingSectors::ArrowIndex(angle, angles);
    return sector < static_cast<int>(Rates.size()) ? Rates[static_cast<std::size_t>(sector)] : 1;
}

void PrepareFightDialog::OnSwingStep()
{
    const Engine::SceneObject* pointer = pointerImage.Get();
    if (!pointer)
        return;
    currentAngle = pointer->GetTransform().GetLocalEulerAngles().z;
    const int sector = angles.empty() ? 0 : SwingSectors::ArrowIndex(currentAngle, angles);
    ShowClaimText(SectorRate(currentAngle));
    // The button text is rewritten on each step, the colours only when the sector changes; without
    // borders preIndex stays at -1.
    if (sector == preIndex || angles.empty())
        return;
    for (const Engine::Ref<Engine::Text>& ref : rateTexts)
        if (Engine::Text* text = ref.Get())
            text->SetColor(white_);
    if (sector < static_cast<int>(rateTexts.size()))
        if (Engine::Text* text = rateTexts[static_cast<std::size_t>(sector)].Get())
            text->SetColor(sector == RedSector ? red_ : green_);
    preIndex = sector;
}

void PrepareFightDialog::ShowClaimText(float rate)
{
    Engine::Text* text = claimText.Get();
    if (!text)
        return;
    try
    {
        // The pattern comes from the layout or the dictionary and is parsed at run time, so a bad
        // one such as "{1}" throws here instead of failing the build; in "{0}X" a rate of 1.5
        // gives "1.5X".
        text->SetText(fmt::format(fmt::runtime(m_BtnInfo), rate));
    }
    catch (const fmt::format_error&)
    {
        Engine::Log::Warning("PrepareFightDialog: the button text '" + m_BtnInfo +
                             "' does not take the speed; the built-in text is shown.");
        // Kept in m_BtnInfo so the swing's later steps do not throw and warn again; OnOpen loads
        // the configured text anew.
        m_BtnInfo = "Speed <color=#FEFF53>{0}X</color> to start";
        text->SetText(fmt::format(fmt::runtime(m_BtnInfo), rate));
    }
}

void PrepareFightDialog::OnAdClick()
{
    // The pointer goes on swinging behind the ad, so the angle at the click is kept and the reward
    // is worked out from it.
    clickAdAngle = currentAngle;
    const Engine::Ref<PrepareFightDialog> self(this);
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_speed_R, {}, {}, [](const std::string&) { LogSpeedPopup(kClick, kClosed); },
        [self](const std::string&, const AdReward&)
        {
            // The reward can arrive after the dialog has been closed or destroyed; then nothing is
            // set, closed or logged.
            PrepareFightDialog* dialog = self.Get();
            if (!dialog || !dialog->IsAvailable())
                return;
            if (dialog->m_SpeedType == static_cast<int>(BeginSpeedType::Speed_Change))
            {
                dialog->StopSwing();
                dialog->rateValue = dialog->SectorRate(dialog->clickAdAngle);
            }
            else
            {
                dialog->rateValue = dialog->m_constantSpeed;
            }
            dialog->Close();
            LogSpeedPopup(kClick, kRewarded);
        },
        [](const std::string&, int) { LogSpeedPopup(kClick, kFailed); });
}

void PrepareFightDialog::OnClickNothank()
{
    Close();
}

}  // namespace Mirova

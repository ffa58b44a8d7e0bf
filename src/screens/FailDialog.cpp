// FailDialog: retry or skip after a lost level.
#include "screens/FailDialog.h"

#include <any>
#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "screens/SuccessDialog.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{
namespace
{

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

// Retry passes false and skip passes true. Without a level controller only a warning is logged,
// and the callers still close the dialog.
void SwitchLevel(bool newLevel)
{
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchLevel(newLevel, -1);
    else
        Engine::Log::Warning("FailDialog: no level controller; no level is built");
}

}  // namespace

FailDialog::FailDialog()
{
    RegisterClick("OnClickRetry", [this] { OnClickRetry(); });
    RegisterClick("OnClickSkip", [this] { OnClickSkip(); });
}

void FailDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("skipButton", skipButton);
    v.Field("retryButton", retryButton);
    v.Field("smallRetryButton", smallRetryButton);
}

void FailDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Only a bool holding true offers the skip; empty or other data counts as a first loss.
    const bool* lostAgain = std::any_cast<bool>(&userData);
    m_SkipOffered = lostAgain && *lostAgain;
    m_Done = false;
    // The skip comes with the small retry button, otherwise the large one stands alone, so a retry
    // is offered either way.
    SetActive(skipButton, m_SkipOffered);
    SetActive(smallRetryButton, m_SkipOffered);
    SetActive(retryButton, !m_SkipOffered);

    const PlayerManager* level = PlayerManager::Instance();
    // Only a contest stage is logged. It happens on opening, so the loss is recorded whichever
    // button follows.
    if (level && level->OlympicId() >= 1)
    {
        const UserProxy* user = ProxyManager::UserProxy();
        SuccessDialog::LogContestSettlement(*level, user ? user->Level() : 1, "fail", 0);
    }
}

void FailDialog::OnClickRetry()
{
    if (m_Done)
        return;
    // Set before the ad and the level switch, so that a second tap, or a skip reward arriving
    // later, does nothing.
    m_Done = true;
    CPAdManager::showInterstitialAD(AdsTuKey::walk_level_fail_retry_F, {},
                                    CPAdManager::InterstitialValType::ValTypeFailRetry);
    SwitchLevel(false);
    Close(true);
}

void FailDialog::OnClickSkip()
{
    // m_Done is only checked here and set in the reward callback. If the ad gives no reward, both
    // buttons keep working.
    if (m_Done)
        return;
    Engine::Ref<FailDialog> self(this);
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_fail_skip_R, {}, {}, {},
        [self](const std::string&, const AdReward&)
        {
            FailDialog* dialog = self.Get();
            // The dialog may be gone, or a retry may have been chosen while the ad was pending;
            // the level must not be raised then, nor twice for a repeated reward.
            if (dialog == nullptr || dialog->m_Done)
                return;
            dialog->m_Done = true;
            if (UserProxy* user = ProxyManager::UserProxy())
                user->AddLevel(1);
            else
                Engine::Log::Error("FailDialog: no user proxy; the level is not raised");
            // The player's level is raised before this point, so whatever follows sees the new
            // one. The next level is built here only when CheckOpenSuccessForm returns false.
            if (!SuccessDialog::CheckOpenSuccessForm(0, false))
                SwitchLevel(true);
            dialog->Close(true);
        });
}

}  // namespace Mirova

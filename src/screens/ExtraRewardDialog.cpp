// ExtraRewardDialog: whether the offer needs an ad, the delayed close buttons and the entry.
#include "screens/ExtraRewardDialog.h"

#include <any>
#include <string>

#include <fmt/format.h>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DROlympicConfig.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/SettingComponent.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/StateLookups.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

// The row the dialog was opened with: the row itself, or its id (the console's way).
const DROlympicConfig* ConfigFrom(const std::any& userData)
{
    // any_cast matches the exact type, so the caller must store a const DROlympicConfig*; a
    // pointer to a non-const row would not be recognised. A null row passes through and is handled
    // by OnOpen as no contest.
    if (const auto* row = std::any_cast<const DROlympicConfig*>(&userData))
        return *row;
    if (const auto* id = std::any_cast<int>(&userData))
        if (const auto* table = StateLookups::Table<DROlympicConfig>("ExtraRewardDialog"))
            return table->GetDataRow(*id);
    return nullptr;
}

// Without the proxies the event is still sent, with player level 1 and contest level 0.
void LogEntrance(const char* action)
{
    const UserProxy* user = ProxyManager::UserProxy();
    const OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    TLog::oly_entrance(user ? user->Level() : 1, contests ? contests->GetOlympicLevel() : 0, 2, action);
}
}  // namespace

ExtraRewardDialog::ExtraRewardDialog()
{
    RegisterClick("OnClickPlay", [this] { OnClickPlay(); });
}

void ExtraRewardDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("btnAd", btnAd);
    v.Field("btnClose", btnClose);
    v.Field("btnThanks", btnThanks);
    v.Field("imageForPhoto", imageForPhoto);
    v.Field("adIcon", adIcon);
}

void ExtraRewardDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // A timer left from an earlier opening would show the close buttons too soon in this one.
    CancelCloseTimer();
    m_olympicConfig = ConfigFrom(userData);
    const OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    // Both the row and the proxy are needed: the row says which contest is offered, the proxy
    // whether it has been paid for.
    if (!m_olympicConfig || !contests)
    {
        Engine::Log::Warning(
            m_olympicConfig
                ? "ExtraRewardDialog: no contest proxy; closed."
                : "ExtraRewardDialog: opened without a contest (a DROlympicConfig row or its id); "
                  "closed.");
        // Cleared before closing, so that a tap on play finds no contest and returns.
        m_olympicConfig = nullptr;
        Close();
        return;
    }
    const OlympicData* record = contests->GetOlympicData(m_olympicConfig->Id());
    // A contest without a record gets a new one built from its id. m_olympicData is a copy, so
    // later changes in the proxy do not show in it.
    m_olympicData = record ? *record : OlympicData{m_olympicConfig->Id()};
    if (Engine::Image* photo = imageForPhoto.Get())
    {
        // A missing picture only logs a warning; the contest can still be played.
        if (auto picture = UIExtension::LoadAssetSync<Engine::PictureAsset>(m_olympicConfig->BounceAssetId))
            photo->SetSprite({}, picture->GetName());
        else
            Engine::Log::Warning(fmt::format("ExtraRewardDialog: no picture for asset {0} (contest {1}).",
                                             m_olympicConfig->BounceAssetId, m_olympicConfig->Id()));
    }

    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // Without the settings service the free entry counts as not yet used.
    m_hasUsedFree = settings && settings->GetBool(Constant::Setting::USE_FREE_BONUS, false);
    // The unused free entry comes first and needs no ad whatever the record says. In the other
    // cases Showad decides: set means no ad, not set means an ad.
    if (ABTestManager::CurOlympicType() == ABTestManager::HasEntryFirstNoAd && !m_hasUsedFree)
        m_needLookVideo = false;
    else
        m_needLookVideo = !m_olympicData.Showad;
    SetActive(adIcon, m_needLookVideo);

    m_showedVideo = false;
    // Hidden on each open, since an earlier opening may have left them visible. Without an ad no
    // timer is started and they stay hidden.
    SetActive(btnClose, false);
    SetActive(btnThanks, false);
    if (m_needLookVideo)
        m_CloseTimer = GetWorld().GetTimers().Once(
            CloseDelay,
            [self = Engine::Ref<ExtraRewardDialog>(this)]
            {
                if (ExtraRewardDialog* dialog = self.Get())
                {
                    // The timer has fired, so its id is dropped and CancelCloseTimer will not
                    // cancel a spent timer.
                    dialog->m_CloseTimer = Engine::kNoTimer;
                    SetActive(dialog->btnClose, true);
                    SetActive(dialog->btnThanks, true);
                }
            },
            this);
    LogEntrance("show");
}

void ExtraRewardDialog::OnClose(bool isShutdown, const UserData& userData)
{
    CancelCloseTimer();
    GuiForm::OnClose(isShutdown, userData);
    // Also tells a late ad reward that the offer is over: its callback checks this pointer before
    // entering.
    m_olympicConfig = nullptr;
}

void ExtraRewardDialog::OnClickPlay()
{
    if (!m_olympicConfig)
        return;
    LogEntrance("click");
    // On the ad path the contest starts only from the reward callback. Without a reward nothing
    // changes, and the dialog stays open for another tap.
    if (m_needLookVideo)
    {
        CPAdManager::ShowRewardedAD(
            AdsTuKey::walk_level_oly_beauty_R, {}, {}, {},
            [self = Engine::Ref<ExtraRewardDialog>(this)](const std::string&, const AdReward&)
            {
                // The reward can come after the dialog was destroyed or closed. The Ref covers the
                // first case and the cleared row the second.
                if (ExtraRewardDialog* dialog = self.Get(); dialog && dialog->m_olympicConfig)
                {
                    dialog->m_showedVideo = true;
                    dialog->Enter(true);
                }
            });
        return;
    }
    m_showedVideo = true;
    // With any other type, no ad means that Showad was set, so Enter(false) starts the stage
    // without unlocking anything.
    const bool freeEntry = ABTestManager::CurOlympicType() == ABTestManager::HasEntryFirstNoAd;
    if (freeEntry)
    {
        if (Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting))
        {
            // Stored before the stage starts, so that the next open reads the free entry as used.
            // If the service is missing, the error is logged and the entry still goes ahead.
            settings->SetBool(Constant::Setting::USE_FREE_BONUS, true);
            settings->Save();
        }
        else
            Engine::Log::Error("ExtraRewardDialog: no settings service; \"USE_FREE_BONUS\" is not stored.");
    }
    Enter(freeEntry);
}

// The ad pays for the contest after its stage is built; the free entry opens the contest first,
// so that stage already offers the contest's outfits. An open contest is not unlocked again
// (unlocking grants its outfits once more).
void ExtraRewardDialog::Enter(bool unlock)
{
    // The local keeps the row at hand for the steps below even if OnClose clears m_olympicConfig
    // meanwhile.
    const DROlympicConfig* config = m_olympicConfig;
    OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    // After an ad, unlock and m_needLookVideo are both true, so this is false and the unlock
    // follows SwitchOlympic. For the free entry it is true and the unlock comes first. With unlock
    // false neither call is made.
    const bool unlockFirst = unlock && !m_needLookVideo;
    if (contests && unlockFirst)
        contests->OlympicUnlock(config->Id());
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchOlympic(config->Id(), config->Theme);
    else
        Engine::Log::Warning(
            fmt::format("ExtraRewardDialog: no level controller; contest {0} is not started.", config->Id()));
    // Runs even when no level controller was found, so a watched ad still unlocks the contest.
    if (contests && unlock && !unlockFirst)
        contests->OlympicUnlock(config->Id());
    Close();
}

void ExtraRewardDialog::CancelCloseTimer()
{
    // With no timer pending this does nothing, so open and close can both call it freely.
    if (m_CloseTimer != Engine::kNoTimer)
        GetWorld().GetTimers().Cancel(m_CloseTimer);
    m_CloseTimer = Engine::kNoTimer;
}

}  // namespace Mirova

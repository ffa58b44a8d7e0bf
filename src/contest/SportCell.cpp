// SportCell: the tile's look and its tap.
#include "contest/SportCell.h"

#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DROlympicConfig.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/GameConstants.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/SpriteAtlasManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

int ContestLevel()
{
    const OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    return contests ? contests->GetOlympicLevel() : 0;
}
}  // namespace

void SportCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("bg", bg);
    v.Field("imgAd", imgAd);
    v.Field("imgMedal", imgMedal);
    v.Field("textSprotName", textSprotName);
}

// The listener goes on the Button of the tile's own object; without one the tile still shows but
// cannot be tapped, hence the warning.
void SportCell::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &SportCell::OnPointerClick));
    else
        Engine::Log::Warning("SportCell '" + GetSceneObject().GetName() +
                             "': no Button on its object; taps do not reach it.");
}

void SportCell::SetInfo(const DROlympicConfig& config)
{
    // Set before Refresh, which returns at once without a row. Only the address is kept, so the
    // row must outlive the tile.
    olyConfig = &config;
    Refresh();
    if (Engine::Image* picture = bg.Get())
    {
        if (auto asset = UIExtension::LoadAssetSync<Engine::PictureAsset>(config.ItemBackground))
            picture->SetSprite({}, asset->GetName());
        else
            Engine::Log::Warning(fmt::format("SportCell: no picture for asset {0} (contest {1}).",
                                             config.ItemBackground, config.Id()));
    }
    if (Engine::Text* name = textSprotName.Get())
        name->SetText(config.SportsType);
}

// Works on a copy of the proxy's record, so it has to be called again after the proxy changes for
// the tile and its tap to follow.
void SportCell::Refresh()
{
    if (!olyConfig)
        return;
    const OlymplcProxy* contests = ProxyManager::OlymplcProxy();
    const OlympicData* record = contests ? contests->GetOlympicData(olyConfig->Id()) : nullptr;
    // A contest without a record, or a missing proxy, gets a fresh record that carries just the
    // contest id.
    olympicData = record ? *record : OlympicData{olyConfig->Id()};
    // Showad true means the contest is unlocked: the badge hides, and OnPointerClick enters
    // without an ad.
    if (Engine::SceneObject* badge = imgAd.Get())
        badge->SetActive(!olympicData.Showad);
    if (Engine::Image* medal = imgMedal.Get())
    {
        // A negative Medal means there is none to show. Of the others 1 is gold and any other
        // value, such as 0 or 2, silver; a locked contest shows no medal whatever its record says.
        const bool shown = olympicData.Showad && olympicData.Medal >= 0;
        medal->GetSceneObject().SetActive(shown);
        if (shown)
            SpriteAtlasManager::Instance().SetSprite(*medal, AtlasID::Main,
                                                     olympicData.Medal == 1 ? GoldMedal : SilverMedal);
    }
}

void SportCell::OnPointerClick()
{
    if (!olyConfig)
        return;
    if (olympicData.Showad)
    {
        JumpToGame();
        LogGame("2", "1");
        return;
    }
    // The ad's callbacks run after this call, when the tile may be gone, so they hold a reference
    // and test Get() instead of capturing this.
    const Engine::Ref<SportCell> self(this);
    // Of the three callbacks only the one that receives an AdReward unlocks and starts the
    // contest; the other two just log their outcome, so the tile stays locked.
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_oly_beauty_R, {}, {},
        [self](const std::string&)
        {
            if (const SportCell* cell = self.Get())
                cell->LogGame("1", "3");
        },
        [self](const std::string&, const AdReward&)
        {
            SportCell* cell = self.Get();
            if (!cell || !cell->olyConfig)
                return;
            // The unlock has to reach the proxy before Refresh below, which copies the record from
            // there.
            if (OlymplcProxy* contests = ProxyManager::OlymplcProxy())
                contests->OlympicUnlock(cell->olyConfig->Id());
            if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
                UIExtension::CloseUIForm(*ui, UIFormType::OlympicUI);
            cell->Refresh();
            cell->JumpToGame();
            cell->LogGame("1", "1");
        },
        [self](const std::string&, int)
        {
            if (const SportCell* cell = self.Get())
                cell->LogGame("1", "2");
        });
}

// Closes the list before the stage switch. Without a level controller the list is closed all the
// same and only a warning follows.
void SportCell::JumpToGame()
{
    if (!olyConfig)
        return;
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::CloseUIForm(*ui, UIFormType::OlympicUI);
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchOlympic(olyConfig->Id(), olyConfig->Theme);
    else
        Engine::Log::Warning(
            fmt::format("SportCell: no level controller; contest {0} is not started.", olyConfig->Id()));
}

// The first argument is "2" for an entry without an ad and "1" for the ad path; the second tells
// the outcome.
void SportCell::LogGame(const char* action, const char* clickRecord) const
{
    TLog::oly_game(PlayerLevel(), ContestLevel(), olyConfig ? olyConfig->SportsType : std::string(), action,
                   clickRecord);
}

}  // namespace Mirova

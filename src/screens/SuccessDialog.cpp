// SuccessDialog: the choice between the success and the clothes-unlock dialog, the swinging
// multiplier, the two claims and what follows the dialog's close.
#include "screens/SuccessDialog.h"

#include <nlohmann/json.hpp>

#include <any>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "ads/RadicalRewardedAdsHelper.h"
#include "analytics/TLog.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DROlympicConfig.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "screens/ResultFormat.h"
#include "screens/SuccessData.h"
#include "screens/SwingSectors.h"
#include "shell/Constant.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/CheckNetwalkDialog.h"
#include "ui/ScoreGuideUI.h"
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

int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

// Builds the next level in place; without a level controller (a form opened on its own, from the
// console) there is nothing to build.
void NextLevel()
{
    if (PlayerManager* level = PlayerManager::Instance())
        level->SwitchLevel(true, -1);
    else
        Engine::Log::Warning("SuccessDialog: no level controller; no next level is built");
}

void PayCoins(int coins)
{
    if (UserProxy* user = ProxyManager::UserProxy())
        user->AddCoin(coins);
    else
        Engine::Log::Error(fmt::format("SuccessDialog: no user proxy; {0} coins are not paid", coins));
}

// The success dialog, or — when it cannot open — its plain claim, so a level's reward is never
// lost and the game goes on.
void OpenSuccessDialog(float coin, int claim, bool needUnlock, int last)
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    // The fallback captures only the coin amount, so it can still run after this function has
    // returned; its cast drops a fraction, so 37.5 pays 37.
    auto payAndGoOn = [coin]
    {
        Engine::Log::Warning(
            "SuccessDialog: the dialog did not open; the reward is paid and the next level built");
        PayCoins(static_cast<int>(coin));
        NextLevel();
    };
    if (ui == nullptr)
    {
        payAndGoOn();
        return;
    }
    // The user data holds a shared_ptr to SuccessData; OnOpen casts to exactly that type, so
    // another wrapper here would open the dialog with no reward.
    UIExtension::OpenUIFormOr(*ui, UIFormType::SuccessDialog,
                              std::any(SuccessData::Create(coin, claim, needUnlock, last)), payAndGoOn);
}

// The console hands the record over as JSON.
std::shared_ptr<SuccessData> DataFromJson(const nlohmann::json& json)
{
    if (!json.is_object())
        return nullptr;
    auto number = [&json](const char* key, double fallback)
    {
        auto it = json.find(key);
        return it != json.end() && it->is_number() ? it->get<double>() : fallback;
    };
    auto it = json.find("NeedUnlock");
    const bool needUnlock = it != json.end() && it->is_boolean() && it->get<bool>();
    return SuccessData::Create(static_cast<float>(number("CurrencyCount", 0)),
                               static_cast<int>(number("ClaimItemId", -1)), needUnlock,
                               static_cast<int>(number("LastUnlockTimes", 0)));
}

}  // namespace

// Decides what a finished level opens and records a step of the clothes unlock when one is due.
// Returns true only when the unlock is complete: the coins are then paid here and the
// clothes-unlock dialog takes the place of the success dialog. On false the coins are left to the
// success dialog, if one was opened.
bool SuccessDialog::CheckOpenSuccessForm(float coin, bool showSuccess)
{
    if (const PlayerManager* level = PlayerManager::Instance(); level && level->OlympicId() >= 1)
    {
        // A contest stage opens the success dialog whatever showSuccess says and leaves the
        // clothes unlock untouched; the settlement is logged for the level before the player's
        // current one.
        OpenSuccessDialog(coin, -1, false, -1);
        LogContestSettlement(*level, PlayerLevel() - 1, "success", static_cast<int>(coin));
        return false;
    }

    UserProxy* user = ProxyManager::UserProxy();
    if (user == nullptr)
    {
        Engine::Log::Error("SuccessDialog.CheckOpenSuccessForm: no user proxy; the unlock stays where it is");
        if (showSuccess)
            OpenSuccessDialog(coin, -1, false, -1);
        return false;
    }
    const ItemProxy* items = ProxyManager::ItemProxy();
    int id = user->Data().UnlockingClothesId;
    bool moves = false;
    // An id below 1 names no item, so HasUnlockClothes decides whether a step is due; for an item
    // not yet owned, a step is due while the count is below MaxUnlockSteps.
    if (id < 1)
        moves = user->HasUnlockClothes(id);
    else if (items && items->HasItem(id))
    {
        // Owned meanwhile (bought, granted): on to the next item of the sequence.
        user->ResetUnlockClothes();
        moves = user->HasUnlockClothes(id);
    }
    else
        moves = user->Data().UnlockTimes < MaxUnlockSteps;

    // Read after a possible reset and before the step, so the dialog can animate from the old
    // count to the new one.
    const int last = user->Data().UnlockTimes;
    if (moves)
        user->SetUnlockTime();

    // With a total of 5, a count of 4 still gets the success dialog and a count of 5 goes on to
    // the unlock dialog. The id test also keeps 0 of 0 out of it when there is no item.
    if (user->Data().UnlockTimes < user->Data().TotalUnlockTimes || id <= 0)
    {
        if (showSuccess)
            OpenSuccessDialog(coin, id, moves, last);
        return false;
    }

    if (Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting))
    {
        // Saved before the unlock dialog is opened, so the item is on record even if the form
        // fails to open and the next level is built instead.
        settings->SetInt(Constant::Setting::LastShowClothesItemId, id);
        settings->Save();
    }
    else
        Engine::Log::Error(
            "SuccessDialog.CheckOpenSuccessForm: no settings service; the unlocked item is not noted");
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIFormOr(*ui, UIFormType::UnlockClothes, std::any(id),
                                  []
                                  {
                                      Engine::Log::Warning(
                                          "SuccessDialog: the clothes-unlock dialog did not open; the "
                                          "next level is built");
                                      NextLevel();
                                  });
    else
        NextLevel();
    // Paid in this one place for the unlock path; the fallbacks above only build the next level
    // and must not pay as well.
    user->AddCoin(static_cast<int>(coin));
    return true;
}

std::string SuccessDialog::UnlockPicturePath(int itemId)
{
    Framework::DataTableComponent* tables = UIExtension::FindService(GameEntry::DataTable);
    const auto* table = tables ? tables->GetDataTable<DRBodyParts>() : nullptr;
    // Looks for a row of type Clothes that belongs to the item; no table or no such row gives an
    // empty path, which ShowUnlock takes as nothing to show.
    const DRBodyParts* top =
        table ? table->GetDataRow(
                    [itemId](const DRBodyParts& row) {
                        return row.BodyPartType == static_cast<int>(ClothesType::Clothes) &&
                               row.BelongItem == itemId;
                    })
              : nullptr;
    return top ? fmt::format(fmt::runtime(UnlockClothesPath), top->ImageName) : std::string();
}

void SuccessDialog::RequestFinishInterstitial(std::string_view placement)
{
    switch (ABTestManager::Interval)
    {
        case ABTestManager::InterstitialInterval::Default:
            CPAdManager::showInterstitialAD(placement, {},
                                            CPAdManager::InterstitialValType::ValTypeFinshLevel1);
            break;
        case ABTestManager::InterstitialInterval::Experience1:
            CPAdManager::showInterstitialAD(placement, {},
                                            CPAdManager::InterstitialValType::ValTypeFinshLevel2);
            break;
        case ABTestManager::InterstitialInterval::Experience2:
            break;
    }
}

void SuccessDialog::LogContestSettlement(const PlayerManager& level, int playerLevel, std::string_view result,
                                         int diamond)
{
    // Missing proxies or tables do not hold the event back: it goes out with contest level 0 or an
    // empty sports type.
    const OlymplcProxy* olympic = ProxyManager::OlymplcProxy();
    const DROlympicConfig* config = nullptr;
    if (Framework::DataTableComponent* tables = UIExtension::FindService(GameEntry::DataTable))
        if (const auto* table = tables->GetDataTable<DROlympicConfig>())
            config = table->GetDataRow(level.OlympicId());
    TLog::oly_settlement(playerLevel, olympic ? olympic->GetOlympicLevel() : 0,
                         config ? config->SportsType : std::string(), result, diamond);
}

SuccessDialog::SuccessDialog()
{
    RegisterClick("OnClickDefault", [this] { OnClickDefault(); });
    RegisterClick("OnClickAdsButton", [this] { OnClickAdsButton(); });
}

SuccessDialog::~SuccessDialog() = default;

void SuccessDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("pointerImage", pointerImage);
    v.Field("rateTexts", rateTexts);
    v.Field("Rates", Rates);
    v.Field("claimBtnText", claimBtnText);
    v.Field("defaultCashText", defaultCashText);
    v.Field("defaultGo", defaultGo);
    v.Field("closeBtn", closeBtn);
    v.Field("adGo", adGo);
    v.Field("cloth", cloth);
    v.Field("cloth_mask", cloth_mask);
    v.Field("precentText", precentText);
    v.Field("ClothGo", ClothGo);
    v.Field("IconGo", IconGo);
    v.Field("white_", white_);
    v.Field("red_", red_);
    v.Field("green_", green_);
}

void SuccessDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    std::shared_ptr<SuccessData> data;
    // Two forms of user data are taken: the shared record from OpenSuccessDialog and JSON from the
    // console. Anything else, or JSON that is not an object, ends in an empty record, so the rest
    // of the method can rely on data.
    if (const auto* shared = std::any_cast<std::shared_ptr<SuccessData>>(&userData))
        data = *shared;
    else if (const auto* json = std::any_cast<nlohmann::json>(&userData))
        data = DataFromJson(*json);
    if (!data)
    {
        Engine::Log::Warning("SuccessDialog: opened without its data; shown with no reward");
        data = SuccessData::Create(0, -1, false, 0);
    }

    m_Data = data;
    m_Claimed = false;
    const PlayerManager* level = PlayerManager::Instance();
    // Remembered now because Claim builds the next level, after which the controller may report
    // another stage; OpenFollowUps needs the one just finished.
    m_ContestStage = level && level->OlympicId() >= 1;
    preIndex = -1;
    currentAngle = Max;
    clickAdAngle = Max;
    if (Engine::SceneObject* pointer = pointerImage.Get())
        pointer->GetTransform().SetLocalEulerAngles({0, 0, Max});
    // The pulse is killed at whatever scale it had reached, so a reopened dialog starts from 1
    // again.
    if (Engine::SceneObject* ad = adGo.Get())
        ad->GetTransform().SetLocalScale({1, 1, 1});

    // Order matters from here to StartPointer: its first step reads the borders in angles and
    // multiplies currencyValue for the button, so both must be set before it.
    SetUpRates();
    claimItemId = data->ClaimItemId;
    ShowUnlock(*data);
    currencyValue = data->CurrencyCount;
    if (Engine::Text* text = defaultCashText.Get())
        text->SetText(ResultFormat::Amount(currencyValue));
    StartPointer();

    // The plain claim and close buttons stay hidden for ButtonsDelay, while the ad button is left
    // as it is.
    ShowButtons(false);
    CancelButtonsTimer();
    m_ButtonsTimer = GetWorld().GetTimers().Once(
        ButtonsDelay,
        [this]
        {
            m_ButtonsTimer.reset();
            ShowButtons(true);
        },
        this);
}

void SuccessDialog::SetUpRates()
{
    if (Rates.size() != rateTexts.size())
    {
        Engine::Log::Warning(
            fmt::format("SuccessDialog: {0} rates for {1} rate texts; the pointer has no sectors",
                        Rates.size(), rateTexts.size()));
        // Empty borders are the sign for no sectors: CurrentRate and the ad reward then pay at 1.
        angles.clear();
        return;
    }
    angles = SwingSectors::Borders(static_cast<int>(Rates.size()), Max, Min);
    for (std::size_t i = 0; i < Rates.size(); ++i)
        if (Engine::Text* text = rateTexts[i].Get())
        {
            text->SetText(fmt::format("X{0}", Rates[i]));
            text->SetColor(white_);
        }
}

void SuccessDialog::ShowUnlock(const SuccessData& data)
{
    Engine::Image* picture = cloth.Get();
    // A fill tween left from an earlier opening would go on overwriting the fill set below.
    if (picture)
        Engine::Tweens::KillTweensOf(*picture);
    if (!data.NeedUnlock)
    {
        SetActive(ClothGo, false);
        SetActive(IconGo, true);
        claimItemId = -1;
        return;
    }
    SetActive(ClothGo, true);
    SetActive(IconGo, false);
    const UserProxy* user = ProxyManager::UserProxy();
    const int total = user ? user->Data().TotalUnlockTimes : 0;
    // With counts of 2 and then 3 out of 5, the picture fills from 0.4 to 0.6 and the text runs
    // from 40% to 60%. A total of 0 gives 0 for both, which avoids the division.
    const float before =
        total > 0 ? static_cast<float>(data.LastUnlockTimes) / static_cast<float>(total) : 0.0f;
    const float after =
        total > 0 && user ? static_cast<float>(user->Data().UnlockTimes) / static_cast<float>(total) : before;
    if (const std::string path = UnlockPicturePath(data.ClaimItemId); !path.empty())
    {
        for (Engine::Image* image : {picture, cloth_mask.Get()})
            if (image)
                image->SetSprite({}, path);
    }
    else
        Engine::Log::Warning(
            fmt::format("SuccessDialog: item {0} has no clothes piece to show", data.ClaimItemId));
    auto show = [this](float fill)
    {
        if (Engine::Image* image = cloth.Get())
            image->SetFillAmount(fill);
        if (Engine::Text* text = precentText.Get())
            text->SetText(ResultFormat::Percent(fill));
    };
    show(before);
    if (picture)
        Engine::Tweens::Value(*picture, before, after, FillSeconds, show)
            ->SetDelay(FillDelay)
            ->SetEase(Engine::Ease::InOutSine);
}

void SuccessDialog::StartPointer()
{
    // Ends the earlier loops first, so a second call does not stack endless tweens on the same
    // transforms.
    StopPointer();
    if (Engine::SceneObject* ad = adGo.Get())
        Engine::Tweens::Scale(ad->GetTransform(), PulseScale, PulseSeconds)
            ->SetEase(Engine::Ease::Linear)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::SceneObject* pointer = pointerImage.Get();
    if (pointer == nullptr)
        return;
    m_Swinging = true;
    pointer->GetTransform().SetLocalEulerAngles({0, 0, Max});
    // The first step is run by hand so the button amount and the highlighted rate are right before
    // the tween's first update.
    OnSwingStep();
    // The update callback holds a plain this, so the tween must not outlive the dialog; OnClose
    // ends it through StopPointer.
    Engine::Tweens::LocalRotate(pointer->GetTransform(), {0, 0, Min}, SwingSeconds)
        ->SetEase(Engine::Ease::Linear)
        ->SetLoops(-1, Engine::LoopType::Yoyo)
        ->OnUpdate([this] { OnSwingStep(); });
}

void SuccessDialog::StopPointer()
{
    m_Swinging = false;
    for (Engine::SceneObject* object : {pointerImage.Get(), adGo.Get()})
        if (object)
            Engine::Tweens::KillTweensOf(object->GetTransform());
}

void SuccessDialog::OnSwingStep()
{
    Engine::SceneObject* pointer = pointerImage.Get();
    if (pointer == nullptr)
        return;
    float z = pointer->GetTransform().GetLocalEulerAngles().z;
    // Brings the angle into 0 to 360: fmod keeps the sign, so -10 stays -10 and then becomes 350,
    // while 370 becomes 10.
    z = std::fmod(z, 360.0f);
    if (z < 0)
        z += 360.0f;
    currentAngle = z;
    const int sector = ArrowIndex(currentAngle);
    // The amount is refreshed on each step from the current angle: 37.5 at a rate of 3 shows as
    // 112.5.
    if (Engine::Text* text = claimBtnText.Get())
        text->SetText(ResultFormat::Amount(currencyValue * static_cast<float>(CurrentRate())));
    if (sector == preIndex)
        return;
    for (const auto& ref : rateTexts)
        if (Engine::Text* text = ref.Get())
            text->SetColor(white_);
    if (sector >= 0 && static_cast<std::size_t>(sector) < rateTexts.size())
        if (Engine::Text* text = rateTexts[static_cast<std::size_t>(sector)].Get())
            text->SetColor(sector == RedSector ? red_ : green_);
    preIndex = sector;
}

int SuccessDialog::ArrowIndex(float angle) const
{
    return SwingSectors::ArrowIndex(angle, angles);
}

int SuccessDialog::CurrentRate() const
{
    // Falls back to 1 for a sector outside Rates or when there are no borders, so a layout without
    // matching rates still offers the plain reward.
    const int sector = ArrowIndex(currentAngle);
    return sector >= 0 && static_cast<std::size_t>(sector) < Rates.size() && !angles.empty()
               ? Rates[static_cast<std::size_t>(sector)]
               : 1;
}

void SuccessDialog::ShowButtons(bool show)
{
    SetActive(defaultGo, show);
    SetActive(closeBtn, show);
}

void SuccessDialog::CancelButtonsTimer()
{
    if (m_ButtonsTimer)
        GetWorld().GetTimers().Cancel(*m_ButtonsTimer);
    m_ButtonsTimer.reset();
}

void SuccessDialog::OnClickAdsButton()
{
    if (m_Claimed)
        return;
    // The reward is worked out from the angle at the click, since the pointer keeps swinging while
    // the ad is up.
    clickAdAngle = currentAngle;
    Engine::Ref<SuccessDialog> self(this);
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_finish_double_R, {}, {}, {},
        [self](const std::string&, const AdReward&)
        {
            SuccessDialog* dialog = self.Get();
            // Checked again because the plain claim may have been taken while the ad ran, or the
            // dialog may be gone; without it the level could be paid twice.
            if (dialog == nullptr || dialog->m_Claimed)
                return;
            const int sector = dialog->ArrowIndex(dialog->clickAdAngle);
            const int rate =
                static_cast<std::size_t>(sector) < dialog->Rates.size() && !dialog->angles.empty()
                    ? dialog->Rates[static_cast<std::size_t>(sector)]
                    : 1;
            dialog->StopPointer();
            // The cast drops the fraction: 37.5 at a rate of 3 is 112.5 and pays 112.
            dialog->Claim(static_cast<int>(dialog->currencyValue * static_cast<float>(rate)));
        });
}

void SuccessDialog::OnClickDefault()
{
    if (m_Claimed)
        return;
    Claim(static_cast<int>(currencyValue));
    // Requested after the claim, so the coins and the next level do not depend on the ad.
    RequestFinishInterstitial(AdsTuKey::walk_level_finish_get_F);
}

// The one way both buttons pay out. The flag is set first so that a late click or reward finds the
// level claimed; the coins are paid before the dialog is closed, and the next level is built last.
void SuccessDialog::Claim(int coins)
{
    m_Claimed = true;
    PayCoins(coins);
    Close(true);
    NextLevel();
}

void SuccessDialog::OnClose(bool isShutdown, const UserData& userData)
{
    // The tweens and the timer call back into this dialog, so they are stopped before the data is
    // released and the form closes.
    StopPointer();
    CancelButtonsTimer();
    if (Engine::Image* picture = cloth.Get())
        Engine::Tweens::KillTweensOf(*picture);
    m_Data.reset();
    GuiForm::OnClose(isShutdown, userData);
    if (!isShutdown)
        OpenFollowUps(PlayerLevel(), m_ContestStage);
}

void SuccessDialog::OpenFollowUps(int level, bool contestStage)
{
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    // On a contest stage the treasure form would come every fifth level, but only without the
    // self-promotion rewards, which this build always has; those are offered instead.
    if (contestStage && !ABTestManager::IsRadicalRewardedAds && (level - 1) % 5 == 0 && ui)
        UIExtension::OpenUIForm(*ui, UIFormType::TreasureUI);
    if (contestStage)
        RadicalRewardedAdsHelper::ShowUI();
    if (level >= 4)
        ScoreGuideUI::Show();
    CheckNetwalkDialog::CheckNetwork();
    // The bounce form is for ordinary levels with the contest test on; after a contest stage it is
    // left out.
    if (ABTestManager::CurOlympicType() == 0 || contestStage)
        return;
    const OlymplcProxy* olympic = ProxyManager::OlymplcProxy();
    const DROlympicConfig* config = olympic ? olympic->NeedOpenBounce(level - 1) : nullptr;
    // The form receives a pointer to the table row, held in the any as const DROlympicConfig*, and
    // has to cast to that type; the row is not copied.
    if (config && ui)
        UIExtension::OpenUIForm(*ui, UIFormType::BounceLevelUI, std::any(config));
}

}  // namespace Mirova

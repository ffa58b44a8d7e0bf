// SuccessDialog (form SuccessDialog, 10006): after a won level, the coin reward with a pointer
// swinging over a row of multipliers (an ad claim pays the reward times the multiplier under the
// pointer, a plain claim the reward), and the clothes unlock that moved with the level. Its
// static CheckOpenSuccessForm decides whether this dialog or the clothes-unlock dialog comes.
// Depends on GuiForm, the swing sectors, the level controller, the user and item proxies, the ad
// manager, the A/B switches and the analytics events.
//
// Template fields: pointerImage, rateTexts (one text per rate) and Rates (the multipliers, same
// length), claimBtnText, defaultCashText, defaultGo (plain claim), closeBtn, adGo (ad claim),
// cloth and cloth_mask (the unlock picture and its shadow), precentText, ClothGo and IconGo,
// colours white_, red_, green_. Buttons: "OnClickDefault", "OnClickAdsButton".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class PlayerManager;
struct SuccessData;

class SuccessDialog final : public GuiForm
{
    MIROVA_COMPONENT(SuccessDialog)

public:
    static constexpr float Max = 30;   // degrees: the swing's top
    static constexpr float Min = -30;  // and its bottom
    static constexpr float SwingSeconds = 0.8f;
    static constexpr float PulseScale = 0.8f;
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float ButtonsDelay = 2.0f;  // the plain claim and close appear after it
    static constexpr float FillDelay = 0.3f;
    static constexpr float FillSeconds = 0.6f;
    static constexpr int RedSector = 2;       // the middle sector's rate shows red, the others green
    static constexpr int MaxUnlockSteps = 3;  // won levels move an unlock this far, no further
    static constexpr const char* UnlockClothesPath = "Texture/UnlockClothes/{0}";

    // After a won level (from the leaderboard's close, with the reward and true) or a skipped one
    // (from the fail dialog, with 0 and false): moves the clothes unlock on and opens this dialog
    // (showSuccess), or — when the unlock is complete — stores the item under
    // "LastShowClothesItemId", opens the clothes-unlock dialog and pays `coin` at once. True when
    // the unlock path was taken; it then builds the next level if the unlock dialog cannot open.
    static bool CheckOpenSuccessForm(float coin, bool showSuccess);
    // "oly_settlement" of the contest stage `level` plays, with the contest's SportsType.
    static void LogContestSettlement(const PlayerManager& level, int playerLevel, std::string_view result,
                                     int diamond);
    // The resource path of item `itemId`'s unlock picture (the ImageName of its top under
    // UnlockClothesPath); empty when the item has no top.
    static std::string UnlockPicturePath(int itemId);
    // The interstitial after a result dialog's plain way out, by the interval group: Default asks
    // at `placement` with ValTypeFinshLevel1, Experience1 with ValTypeFinshLevel2, Experience2
    // (its interstitial came when the leaderboard closed) none.
    static void RequestFinishInterstitial(std::string_view placement);
    // What follows a result dialog's close (this one's and the clothes-unlock dialog's): on a
    // contest stage the self-promotion reward offer, the rating prompt from level 4, the network
    // check, and the contest offer that the level just finished asks for. `level` is the player's
    // level now (the one after the level played).
    static void OpenFollowUps(int level, bool contestStage);

    SuccessDialog();
    ~SuccessDialog() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Takes a SuccessData (shared) or, from the console, a JSON object with its four members.
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Bound to the template's buttons.
    void OnClickDefault();
    void OnClickAdsButton();

    // The sector of a pointer at that z angle (see SwingSectors.h).
    int ArrowIndex(float angle) const;
    // The multiplier of the sector the pointer is in now (1 without rates).
    int CurrentRate() const;

    // Read-only state.
    float CurrentAngle() const { return currentAngle; }
    float ClickAdAngle() const { return clickAdAngle; }
    float CurrencyValue() const { return currencyValue; }
    int ClaimItemId() const { return claimItemId; }
    int PreIndex() const { return preIndex; }
    const std::vector<float>& Angles() const { return angles; }
    const std::vector<int>& GetRates() const { return Rates; }
    bool IsSwinging() const { return m_Swinging; }

private:
    void SetUpRates();
    void ShowUnlock(const SuccessData& data);
    void StartPointer();
    void StopPointer();
    void OnSwingStep();
    void ShowButtons(bool show);
    void CancelButtonsTimer();
    // Pays, closes at once and builds the next level.
    void Claim(int coins);

    // Layout references.
    Engine::Ref<Engine::SceneObject> pointerImage;
    std::vector<Engine::Ref<Engine::Text>> rateTexts;
    std::vector<int> Rates;
    Engine::Ref<Engine::Text> claimBtnText;
    Engine::Ref<Engine::Text> defaultCashText;
    Engine::Ref<Engine::SceneObject> defaultGo;
    Engine::Ref<Engine::SceneObject> closeBtn;
    Engine::Ref<Engine::SceneObject> adGo;
    Engine::Ref<Engine::Image> cloth;
    Engine::Ref<Engine::Image> cloth_mask;
    Engine::Ref<Engine::Text> precentText;
    Engine::Ref<Engine::SceneObject> ClothGo;
    Engine::Ref<Engine::SceneObject> IconGo;
    Engine::Color white_ = Engine::Color::White();
    Engine::Color red_{1, 0.25f, 0.3f, 1};
    Engine::Color green_{0.3f, 0.9f, 0.45f, 1};

    // State.
    std::shared_ptr<SuccessData> m_Data;  // back to its pool when the dialog closes
    float currentAngle = 30;
    float clickAdAngle = 30;
    float currencyValue = 200;
    int claimItemId = -1;
    std::vector<float> angles;
    int preIndex = -1;
    bool m_Swinging = false;
    bool m_Claimed = false;  // a claim is under way: a second tap pays nothing
    bool m_ContestStage = false;
    std::optional<Engine::TimerId> m_ButtonsTimer;
};

}  // namespace Mirova

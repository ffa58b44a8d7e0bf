// UIMainForm (form UIMainForm, 10000): the catwalk scene's screen, opened by the catwalk
// procedure with the float root (10998) and handed to the level controller. Two faces: the start
// screen while a level waits (level, theme, title, entrances, attribute and self-promotion
// panels; a tap anywhere starts the level) and the in-level display (score bars, progress bar,
// choice buttons, theme title, first-time guide, skip button, flying score icons, level-end
// count-up). The faces, the start and the choices live in UIMainForm.cpp; the icons that fly over
// the float root, the level end, the emojis and the super star in UIMainFormEffects.cpp.
// Depends on GuiForm, the level controller, the choice button, the pooled icons, the score and
// progress bars, the ad manager, the analytics events and the A/B switches.
//
// Template fields: startUI, gamingUI, levelText, tapText, titleText (TitleText), themeTitle,
// bigThemeTitleText, bigThemeTitlePosition, topThemeTitlePosition, startThemeText (the theme on
// the start screen), buttonsPart, buttonsRoot, shoesButtonTemplate (an inactive ChangeShoesButton
// outside buttonsRoot), gameProcess, playerTotalPoint, enemyTotalPoint, me, guideTransform,
// btnSkip, doubleHeart, shop, olympicBtn, starButton, rawImage, btnGM, flowerEffect, loader and
// attributeLoader (InnerFormLoaders; either may be absent) and radicalRewardedAdsUI. Its fixed
// texts are LocalizationTexts of the template.
// Buttons: "OnTapScreen", "OnClickShop", "OnClickStar", "OnClickSkip", "ShowSuccessFlower".
#pragma once

#include <string>
#include <vector>

#include "gameplay/MainFormView.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/Enums.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Canvas;
class RectTransform;
class Transform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class ChangeShoesButton;
class ComboProgressUI;
class GameProcess;
class GamePropsInnerUI;
class InnerForm;
class InnerFormLoader;
class PlayerManager;
class RadicalRewardedAdsUI;
class TitleText;

class UIMainForm final : public GuiForm, public MainFormView
{
    MIROVA_COMPONENT(UIMainForm)

public:
    static constexpr const char* LevelTextKey = "13";
    static constexpr int ShowSuccessFlowerSound = 3006;
    // The flying icons' hop offsets and heights are in the scene UI's world units, of which one
    // is this many canvas units here.
    static constexpr float FlightUnit = 100.0f;
    // The head marker sits this far above the head's screen point.
    static constexpr Engine::Vector2 HeadMarkerOffset{0, 30};
    static constexpr float CountUpDelay = 0.5f;
    static constexpr float CountUpDuration = 2.0f;
    static constexpr int LeaderBoardIconCount = 10;
    static constexpr int DoubleHeartIconCount = 10;
    static constexpr int LevelEndIconCount = 5;
    static constexpr int StarLightBallCount = 10;

    UIMainForm();
    ~UIMainForm() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Pulse of the tap hint, the two sub-panels, the attribute panel, the contest button, btnGM hidden.
    void OnInit(const UserData& userData) override;
    // BackToBeforeStart, and listens to GuiFormOpen (event 300).
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    // The head marker follows the player's head; the level-end count-up runs.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // MainFormView -----------------------------------------------------------------------------
    void SetUpProcess(float percentage) override;
    void SetPlayerPoints(int point, float delay) override;
    void SetEnemyPoints(int point) override;
    // One button per piece, reusing the buttons made for earlier stations; buttons beyond the
    // pieces are hidden.
    void ShowButtonsWith(const std::vector<const DRBodyParts*>& bodyParts) override;
    void ShowGuide() override;
    // Only while the guide shows: hides it, resumes the level, stores "KEY_HAS_SHOWN_GUIDE".
    void CloseGuide() override;
    void HideStarButton() override;
    // From the tapped choice button (else the choice area) to the player's score bar.
    void ShowAddScoreText(int score) override;
    void HideSelectView() override;
    void LevelEnd(bool isWin) override;
    // Opens the attack list; without one the last-used attack prop is sent at once.
    void ShowKickList() override;
    void ShowSkipBtn(bool show) override;
    void BackToBeforeStart() override;
    void BeginGame(bool isDoubleHeart) override;

    // `score` pooled score icons fly over the float root from `from` to `to` (null: the defaults
    // of ShowAddScoreText).
    void ShowAddScoreText(int score, Engine::SceneObject* from, Engine::SceneObject* to);
    // `count` emojis of the attribute (Charm, else Mood) rise around the player's head.
    void ShowEmoji(int count, AttributeType at);

    // Bound to the template's controls.
    void OnTapScreen();
    void OnClickShop();
    void OnClickStar();
    void OnClickSkip();
    void ShowSuccessFlower();

    // Read-only state.
    const std::vector<Engine::Ref<ChangeShoesButton>>& ShoesButtons() const { return shoesButtons; }
    ChangeShoesButton* CurrentSelectingButton() const { return currentSelectingButton.Get(); }
    bool IsShowingGuide() const { return isShowingGuide; }
    bool HasTapStart() const { return hasTapStart; }
    bool IsCountingUp() const { return m_CountUp.active; }
    // The attack list (null when the template has none).
    GamePropsInnerUI* GamePropUI() const { return gamePropUI.Get(); }

private:
    struct CountUp
    {
        bool active = false;
        float wait = 0;
        float elapsed = 0;
        int from = 0;
        int to = 0;
        int shown = -1;
    };

    void OnGuiFormOpen(int formType);
    void ShowPanelsForLevel(int level);
    void PlaceHeadMarker();
    // The theme title to `anchor`'s point and `scale`: at once (duration 0) or over `duration`
    // after `delay`. It rests there, also when the screen is resized (FollowResize).
    void MoveThemeTitle(Engine::SceneObject* anchor, float scale, float delay, float duration);
    void FollowResize();
    void RunCountUp(float deltaTime);
    void StartStar(PlayerManager& level);
    // The player's head as a point in `rect`'s space; false without a level, a head or a camera.
    bool HeadInRect(const Engine::Transform& rect, Engine::Vector2& local);
    // The same as a world point on this form's plane.
    bool HeadInForm(Engine::Vector3& world);
    // The parent of flying icons: the float root's root, else this form's.
    Engine::SceneObject& FlightLayer();
    ChangeShoesButton* MakeButton(std::size_t index);
    Engine::SceneObject* PlayerFace() const;
    Engine::Vector2 RandomInsideUnitCircle();

    // Layout references.
    Engine::Ref<Engine::SceneObject> startUI;
    Engine::Ref<Engine::SceneObject> gamingUI;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::SceneObject> tapText;
    Engine::Ref<TitleText> titleText;
    Engine::Ref<Engine::SceneObject> themeTitle;
    Engine::Ref<Engine::Text> bigThemeTitleText;
    Engine::Ref<Engine::SceneObject> bigThemeTitlePosition;
    Engine::Ref<Engine::SceneObject> topThemeTitlePosition;
    Engine::Ref<Engine::Text> startThemeText;
    Engine::Ref<Engine::SceneObject> buttonsPart;
    Engine::Ref<Engine::SceneObject> buttonsRoot;
    Engine::Ref<ChangeShoesButton> shoesButtonTemplate;
    Engine::Ref<GameProcess> gameProcess;
    Engine::Ref<ComboProgressUI> playerTotalPoint;
    Engine::Ref<ComboProgressUI> enemyTotalPoint;
    Engine::Ref<Engine::RectTransform> me;
    Engine::Ref<Engine::SceneObject> guideTransform;
    Engine::Ref<Engine::SceneObject> btnSkip;
    Engine::Ref<Engine::SceneObject> doubleHeart;
    Engine::Ref<Engine::SceneObject> shop;
    Engine::Ref<Engine::SceneObject> olympicBtn;
    Engine::Ref<Engine::SceneObject> starButton;
    Engine::Ref<Engine::SceneObject> rawImage;
    Engine::Ref<Engine::SceneObject> btnGM;
    Engine::Ref<Engine::SceneObject> flowerEffect;
    Engine::Ref<InnerFormLoader> loader;
    Engine::Ref<InnerFormLoader> attributeLoader;
    Engine::Ref<RadicalRewardedAdsUI> radicalRewardedAdsUI;

    // State.
    Engine::Ref<GamePropsInnerUI> gamePropUI;
    Engine::Ref<InnerForm> attributeUI;
    std::vector<Engine::Ref<ChangeShoesButton>> shoesButtons;  // grows, never shrinks
    Engine::Ref<ChangeShoesButton> currentSelectingButton;
    bool isShowingGuide = false;
    bool hasTapStart = false;
    CountUp m_CountUp;
    bool m_StarPausedLevel = false;
    Engine::Ref<GuiForm> m_FloatRoot;  // the open float root found last
    Engine::Ref<Engine::SceneObject> m_ThemeTitleAnchor;
    float m_ThemeTitleScale = 1;
    Engine::Vector2 m_TitleScreen{-1, -1};     // the screen size the title was last placed for
    Engine::Ref<Engine::Canvas> m_RootCanvas;  // of the UI the form is shown in, taken on open
    Engine::Vector2 m_ScaledScreen{-1, -1};    // the screen size m_ScaleFactor was taken for
    float m_ScaleFactor = 1;
};

}  // namespace Mirova

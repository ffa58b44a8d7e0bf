// UIMainForm: the two faces, the start of a level, the choice buttons and the guide.
#include "screens/UIMainForm.h"

#include <any>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "ads/RadicalRewardedAdsUI.h"
#include "analytics/TLog.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SettingComponent.h"
#include "resources/AssetTable.h"
#include "screens/ComboProgressUI.h"
#include "screens/GameProcess.h"
#include "screens/GamePropsInnerUI.h"
#include "screens/TitleText.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "shell/MainController.h"
#include "shell/ProcedureBase.h"
#include "shop/ChangeShoesButton.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/InnerForm.h"
#include "ui/InnerFormLoader.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
constexpr float kTapPulseScale = 1.05f;
// Seconds for one direction. The tween runs as an endless yoyo, so a full pulse out and back takes
// two seconds.
constexpr float kTapPulseDuration = 1.0f;
constexpr float kTopThemeTitleScale = 0.8f;
constexpr float kThemeTitleMoveDelay = 0.5f;
constexpr float kThemeTitleMoveDuration = 0.5f;
constexpr float kStarHideDuration = 0.5f;
constexpr std::string_view kTestCameraKey = "TEST_CAMERA";
constexpr std::string_view kDressingShow = "show";
constexpr std::string_view kDressingClick = "click";

// Accepts null, so callers can pass a template reference that is not bound without checking it
// first.
void SetActive(Engine::SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// The same for a component reference: the switch goes to the scene object that carries the
// component, not to the component itself.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (T* c = component.Get())
        c->GetSceneObject().SetActive(active);
}

// Without a user proxy the level counts as 1, which keeps the features gated on a higher level
// hidden and skips the speed dialog.
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

int PlayerCoins()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Coin() : 0;
}

Framework::LocalizationComponent* Dictionary()
{
    return UIExtension::FindService(GameEntry::Localization);
}

// The form's template is in the asset table and among the resources.
bool HasFormTemplate(UIFormType form)
{
    // The form type's number doubles as the asset id in the table. Both the table entry and the
    // resource itself must be there, because BeginGame relies on the dialog really loading.
    auto info = AssetTable::Instance().AssetInfoByAssetID(static_cast<int>(form));
    const Framework::ResourceComponent* resources = UIExtension::FindService(GameEntry::Resource);
    return info && resources &&
           resources->HasAsset(info->ProjectPath()) != Framework::HasAssetResult::NotExist;
}

std::string Localized(std::string_view key)
{
    Framework::LocalizationComponent* dictionary = Dictionary();
    // Without the localization service the key itself becomes the text, so a label shows something
    // rather than staying blank.
    return dictionary ? dictionary->GetString(key) : std::string(key);
}
}  // namespace

UIMainForm::UIMainForm()
{
    // Handlers are registered by name, so a string changed here no longer matches the name a
    // button asks for. The last three go straight to static functions of the ads panel and need no
    // form instance.
    RegisterClick("OnTapScreen", [this] { OnTapScreen(); });
    RegisterClick("OnClickShop", [this] { OnClickShop(); });
    RegisterClick("OnClickStar", [this] { OnClickStar(); });
    RegisterClick("OnClickSkip", [this] { OnClickSkip(); });
    RegisterClick("ShowSuccessFlower", [this] { ShowSuccessFlower(); });
    RegisterClick("OnClickLuckySpin", &RadicalRewardedAdsUI::OnClickLuckySpin);
    RegisterClick("OnClickScratchCard", &RadicalRewardedAdsUI::OnClickScratchCard);
    RegisterClick("OnClickOpenChest", &RadicalRewardedAdsUI::OnClickOpenChest);
}

UIMainForm::~UIMainForm() = default;

void UIMainForm::VisitFields(Engine::FieldVisitor& v)
{
    // The base form's fields are visited first. Each string is the name a reference is visited
    // under, separate from the C++ member name, so a renamed member should keep its string.
    GuiForm::VisitFields(v);
    v.Field("startUI", startUI);
    v.Field("gamingUI", gamingUI);
    v.Field("levelText", levelText);
    v.Field("tapText", tapText);
    v.Field("titleText", titleText);
    v.Field("themeTitle", themeTitle);
    v.Field("bigThemeTitleText", bigThemeTitleText);
    v.Field("bigThemeTitlePosition", bigThemeTitlePosition);
    v.Field("topThemeTitlePosition", topThemeTitlePosition);
    v.Field("startThemeText", startThemeText);
    v.Field("buttonsPart", buttonsPart);
    v.Field("buttonsRoot", buttonsRoot);
    v.Field("shoesButtonTemplate", shoesButtonTemplate);
    v.Field("gameProcess", gameProcess);
    v.Field("playerTotalPoint", playerTotalPoint);
    v.Field("enemyTotalPoint", enemyTotalPoint);
    v.Field("me", me);
    v.Field("guideTransform", guideTransform);
    v.Field("btnSkip", btnSkip);
    v.Field("doubleHeart", doubleHeart);
    v.Field("shop", shop);
    v.Field("olympicBtn", olympicBtn);
    v.Field("starButton", starButton);
    v.Field("rawImage", rawImage);
    v.Field("btnGM", btnGM);
    v.Field("flowerEffect", flowerEffect);
    v.Field("loader", loader);
    v.Field("attributeLoader", attributeLoader);
    v.Field("radicalRewardedAdsUI", radicalRewardedAdsUI);
}

// Does the setup that outlives a single level: the endless tap pulse, the two inner panels and the
// hidden button pattern. What depends on the current level is set again by BackToBeforeStart,
// which runs on each open.
void UIMainForm::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    if (Engine::SceneObject* hint = tapText.Get())
        Engine::Tweens::Scale(hint->GetTransform(), kTapPulseScale, kTapPulseDuration)
            ->SetEase(Engine::Ease::InOutSine)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    // The cast gives null when the loader holds another kind of form. gamePropUI then stays empty
    // and ShowKickList takes its fallback.
    if (InnerFormLoader* panel = loader.Get())
        gamePropUI.Reset(dynamic_cast<GamePropsInnerUI*>(panel->GetInnerForm()));
    if (InnerFormLoader* panel = attributeLoader.Get())
        attributeUI.Reset(panel->GetInnerForm());
    SetActive(gamePropUI, false);
    const int level = PlayerLevel();
    SetActive(attributeUI, ABTestManager::HasPlayerAtt && level > 1);
    SetActive(olympicBtn.Get(), ABTestManager::CurOlympicType() != 0 && level > 1);
    SetActive(btnGM.Get(), false);
    // The pattern only serves as the source for MakeButton's copies. Left active, it would appear
    // as an extra choice with no piece behind it.
    if (Engine::SceneObject* pattern = shoesButtonTemplate ? &shoesButtonTemplate->GetSceneObject() : nullptr)
        pattern->SetActive(false);
}

void UIMainForm::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // PlaceHeadMarker needs this canvas for its scale factor. It is looked up on each open, from
    // wherever the form sits in the scene tree at that moment.
    m_RootCanvas.Reset(Engine::Canvas::FindRootCanvas(GetSceneObject()));
    BackToBeforeStart();
    // The listener holds a Ref instead of a bare `this`, so an event that arrives after the form
    // is destroyed finds null and does nothing.
    AddEventListener(Constant::Event::GuiFormOpen,
                     EventDelegate(
                         [self = Engine::Ref<UIMainForm>(this)](const EventArgs& args)
                         {
                             // The pointer form of any_cast returns null for a value of another
                             // type instead of throwing, so an event with no arguments or with
                             // other arguments is ignored.
                             const int* type = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
                             if (UIMainForm* form = self.Get(); form && type)
                                 form->OnGuiFormOpen(*type);
                         }));
}

void UIMainForm::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Drops the timers owned by this form, such as a delayed SetPlayerPoints, so that none of them
    // changes the bars after the close.
    GetWorld().GetTimers().CancelAll(*this);
    m_CountUp = {};
    isShowingGuide = false;
}

// Runs each frame. A changed screen size is handled before the head marker is placed, and the
// count-up gets frame time only while it is active.
void UIMainForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    GuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (GetWorld().GetScreenSize() != m_TitleScreen)
        FollowResize();
    PlaceHeadMarker();
    if (m_CountUp.active)
        RunCountUp(elapseSeconds);
}

// Moves the title to an anchor's position and scale, at once for a duration of 0 or less,
// otherwise with two tweens that share one delay. The anchor and scale are remembered even if
// nothing can move, since FollowResize uses them to put the title back. A null anchor therefore
// also tells FollowResize to leave the title alone.
void UIMainForm::MoveThemeTitle(Engine::SceneObject* anchor, float scale, float delay, float duration)
{
    Engine::SceneObject* title = themeTitle.Get();
    m_ThemeTitleAnchor.Reset(anchor);
    m_ThemeTitleScale = scale;
    if (!title || !anchor)
        return;
    Engine::Transform& transform = title->GetTransform();
    // An earlier move may still be waiting or running. Left alive, it would go on pulling the
    // title towards the old anchor.
    Engine::Tweens::KillTweensOf(*title);
    if (duration <= 0)
    {
        // The anchor was laid out last while its face was hidden, if ever.
        if (Engine::SceneObject* gaming = gamingUI.Get())
            Engine::UILayout::Rebuild(*gaming);
        // Positions are compared in world space, because title and anchor need not share a parent.
        transform.SetPosition(anchor->GetTransform().GetPosition());
        transform.SetLocalScale({scale, scale, 1.0f});
        return;
    }
    Engine::Tweens::Move(transform, anchor->GetTransform().GetPosition(), duration)->SetDelay(delay);
    Engine::Tweens::Scale(transform, scale, duration)->SetDelay(delay);
}

void UIMainForm::FollowResize()
{
    // Stored before the checks, so OnUpdate calls this once per size change even when the title is
    // hidden or has no anchor.
    m_TitleScreen = GetWorld().GetScreenSize();
    // The title is placed at an anchor's point, not anchored itself: it goes back to where it rests.
    Engine::SceneObject* title = themeTitle.Get();
    if (title && title->IsActiveInHierarchy() && m_ThemeTitleAnchor)
    {
        Engine::UILayout::Rebuild(*title);
        // Duration 0 snaps the title to its target. A resize in the middle of a move thus ends the
        // move early, at the anchor's new position.
        MoveThemeTitle(m_ThemeTitleAnchor.Get(), m_ThemeTitleScale, 0, 0);
    }
}

// Projects the current player's head from the level's camera to the screen and then into `rect`'s
// local space. Returns false and leaves `local` untouched when the level, player, head, camera or
// canvas is missing, so callers must check the result before reading it.
bool UIMainForm::HeadInRect(const Engine::Transform& rect, Engine::Vector2& local)
{
    const PlayerManager* level = PlayerManager::Instance();
    const Player* player = level ? level->currentPlayer() : nullptr;
    const Engine::SceneObject* head = player ? player->Head.Get() : nullptr;
    const Engine::Camera* camera = level ? level->mainCamera.Get() : nullptr;
    const Engine::Canvas* canvas = m_RootCanvas.Get();
    if (!head || !camera || !canvas)
        return false;
    // The scale factor only changes with the screen: it is worked out again then.
    const Engine::Vector2 screenSize = GetWorld().GetScreenSize();
    // Comparing sizes keeps the canvas query out of the ordinary frame, as this method is called
    // from OnUpdate by way of PlaceHeadMarker.
    if (screenSize != m_ScaledScreen)
    {
        m_ScaledScreen = screenSize;
        m_ScaleFactor = canvas->GetScaleFactor();
    }
    // UI world space is canvas space: one inverse transform takes the point into the rectangle.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(head->GetTransform().GetPosition());
    // Screen pixels are divided by the scale factor to get canvas units. With a factor of 2, the
    // pixel (540, 960) becomes (270, 480); an unrotated, unscaled rectangle at (200, 400) then
    // sees it at (70, 80).
    const Engine::Vector3 inRect =
        rect.InverseTransformPoint({screen.x / m_ScaleFactor, screen.y / m_ScaleFactor, 0});
    local = {inRect.x, inRect.y};
    return true;
}

// Keeps the `me` marker over the player's head. A hidden marker costs no projection.
void UIMainForm::PlaceHeadMarker()
{
    Engine::RectTransform* marker = me.Get();
    if (!marker || !marker->GetSceneObject().IsActiveInHierarchy())
        return;
    Engine::Transform& transform = marker->GetTransform();
    // A local position is measured from the parent, so the head is converted into the parent's
    // space and not the marker's own.
    const Engine::Transform* parent = transform.GetParent();
    Engine::Vector2 local;
    if (!parent || !HeadInRect(*parent, local))
        return;
    const Engine::Vector3 current = transform.GetLocalPosition();
    // z is kept as it was; only x and y follow the head.
    transform.SetLocalPosition({local.x + HeadMarkerOffset.x, local.y + HeadMarkerOffset.y, current.z});
}

// MainFormView ------------------------------------------------------------------------------------

void UIMainForm::SetUpProcess(float percentage)
{
    if (GameProcess* bar = gameProcess.Get())
        bar->SetUpPlayerProcess(percentage, false);
}

// Sets the player's bar now, or after `delay` seconds. The value is captured at the call, so a
// delayed update shows the points as they were then, not as they are when the timer fires.
void UIMainForm::SetPlayerPoints(int point, float delay)
{
    if (delay <= 0)
    {
        if (ComboProgressUI* bar = playerTotalPoint.Get())
            bar->SetPercentage(point);
        return;
    }
    // Passing `this` as owner lets CancelAll in OnClose remove the timer. Inside, both the form
    // and its bar are looked up again, since either may be gone by then.
    GetWorld().GetTimers().Once(
        delay,
        [self = Engine::Ref<UIMainForm>(this), point]
        {
            if (UIMainForm* form = self.Get())
                if (ComboProgressUI* bar = form->playerTotalPoint.Get())
                    bar->SetPercentage(point);
        },
        this);
}

void UIMainForm::SetEnemyPoints(int point)
{
    if (ComboProgressUI* bar = enemyTotalPoint.Get())
        bar->SetPercentage(point);
}

// Copies the hidden pattern under buttonsRoot, wires its tap and appends it to shoesButtons. On a
// missing pattern or root it returns null and appends nothing, so `index` and the position in the
// list agree as long as callers pass the list's current size, as ShowButtonsWith does.
ChangeShoesButton* UIMainForm::MakeButton(std::size_t index)
{
    ChangeShoesButton* pattern = shoesButtonTemplate.Get();
    Engine::SceneObject* root = buttonsRoot.Get();
    if (!pattern || !root)
    {
        Engine::Log::Error(
            "UIMainForm: no choice button template or no buttonsRoot; the choices are not shown.");
        return nullptr;
    }
    Engine::SceneObject* copy = GetWorld().Instantiate(pattern->GetSceneObject(), root);
    copy->SetName(fmt::format("Choice{0}", index));
    // The pattern was switched off in OnInit and a copy takes over that state.
    copy->SetActive(true);
    ChangeShoesButton* button = copy->GetComponent<ChangeShoesButton>();
    // The action is stored in the button itself, so it refers to the form and the button through
    // Refs: neither is kept alive by it, and a tap after the form is gone is ignored.
    button->clickAction =
        [self = Engine::Ref<UIMainForm>(this), mine = Engine::Ref<ChangeShoesButton>(button)]
    {
        UIMainForm* form = self.Get();
        if (!form)
            return;
        // All the choices are reset, the tapped one included, before it is recorded as the current
        // one. This keeps at most one choice selected.
        for (const Engine::Ref<ChangeShoesButton>& other : form->shoesButtons)
            if (ChangeShoesButton* b = other.Get())
                b->ResetState();
        form->currentSelectingButton = mine;
    };
    shoesButtons.emplace_back(button);
    return button;
}

// Offers one button per piece and reuses those of earlier stations by position. After a station
// with three pieces, one with two fills the first two and hides the third; one with four then
// reuses all three and makes a single new copy.
void UIMainForm::ShowButtonsWith(const std::vector<const DRBodyParts*>& bodyParts)
{
    SetUpProcess(1);
    SetActive(buttonsPart.Get(), true);

    const PlayerManager* level = PlayerManager::Instance();
    // Only the first step moves the title: from the small place at the top, where BeginGame put it
    // at scale 0.8, to the big one at full size. It waits half a second and then travels for
    // another half.
    if (level && level->currentStep() == 1)
        MoveThemeTitle(bigThemeTitlePosition.Get(), 1.0f, kThemeTitleMoveDelay, kThemeTitleMoveDuration);

    for (std::size_t i = 0; i < bodyParts.size(); ++i)
    {
        // MakeButton is reached only when `i` is past the end of the list, so new buttons are
        // appended in order.
        ChangeShoesButton* button = i < shoesButtons.size() ? shoesButtons[i].Get() : MakeButton(i);
        if (!button || !bodyParts[i])
            continue;
        button->GetSceneObject().SetActive(true);
        button->SetUpUI(*bodyParts[i]);
    }
    // A station with fewer pieces than the last one: the extra buttons would still offer that
    // station's pieces.
    for (std::size_t i = bodyParts.size(); i < shoesButtons.size(); ++i)
        if (ChangeShoesButton* button = shoesButtons[i].Get())
            button->GetSceneObject().SetActive(false);
}

// Points the guide at the first visible choice whose piece belongs to the level's theme. The guide
// opens even if no choice matches; there is just no arrow on a button then.
void UIMainForm::ShowGuide()
{
    const PlayerManager* level = PlayerManager::Instance();
    const DRTheme* theme = level ? level->currentTheme() : nullptr;
    if (theme)
        for (const Engine::Ref<ChangeShoesButton>& ref : shoesButtons)
        {
            ChangeShoesButton* button = ref.Get();
            // The visibility check matters because buttons left over from a longer station are
            // hidden but still hold that station's piece, which could match the theme.
            if (button && button->GetSceneObject().IsActiveSelf() && button->Body() &&
                button->Body()->Theme == theme->Id())
            {
                button->ShowGuide(true);
                break;
            }
        }
    SetActive(guideTransform.Get(), true);
    // The progress bar gives way to the guide until CloseGuide brings it back.
    SetActive(gameProcess, false);
    isShowingGuide = true;
}

// Undoes ShowGuide, resumes the level and records that the guide has been seen. ShowGuide does not
// pause the level itself; the pause is only lifted here.
void UIMainForm::CloseGuide()
{
    // Without this check, a call with no guide open would resume a level paused for another reason
    // and write the setting again.
    if (!isShowingGuide)
        return;
    SetActive(guideTransform.Get(), false);
    // A tap on another piece closes the guide too: its arrow goes with it.
    for (const Engine::Ref<ChangeShoesButton>& button : shoesButtons)
        if (ChangeShoesButton* b = button.Get())
            b->ShowGuide(false);
    if (PlayerManager* level = PlayerManager::Instance())
        level->PauseGame(false);
    if (Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting))
    {
        // Save follows at once, so the flag does not depend on some later save. With no settings
        // service the guide still closes and only the record is lost.
        settings->SetBool(Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, true);
        settings->Save();
    }
    else
    {
        Engine::Log::Error("UIMainForm: no settings service; \"KEY_HAS_SHOWN_GUIDE\" is not stored.");
    }
    SetActive(gameProcess, true);
    isShowingGuide = false;
}

// Shrinks the star to nothing over half a second and switches it off at the end. Switching it off
// first would hide the animation. The scale stays at 0 afterwards, and BackToBeforeStart restores
// it.
void UIMainForm::HideStarButton()
{
    Engine::SceneObject* star = starButton.Get();
    if (!star || !star->IsActiveSelf())
        return;
    Engine::Tweens::Scale(star->GetTransform(), 0.0f, kStarHideDuration)
        ->SetEase(Engine::Ease::InBack)
        ->OnComplete(
            [button = Engine::Ref<Engine::SceneObject>(star)]
            {
                // The star may be destroyed while the tween runs, so the callback checks its Ref
                // first.
                if (Engine::SceneObject* object = button.Get())
                    object->SetActive(false);
            });
}

void UIMainForm::HideSelectView()
{
    SetActive(buttonsPart.Get(), false);
    SetActive(themeTitle.Get(), false);
}

// Shows the list of props when the inner panel was loaded. Otherwise the default choice is sent in
// its place, so the step does not wait for a tap on a list that is not there.
void UIMainForm::ShowKickList()
{
    if (GamePropsInnerUI* list = gamePropUI.Get())
    {
        list->GetSceneObject().SetActive(true);
        list->ShowKickList();
        return;
    }
    GamePropsInnerUI::SendDefaultChoice();
}

void UIMainForm::ShowSkipBtn(bool show)
{
    SetActive(btnSkip.Get(), show);
}

void UIMainForm::OnClickSkip()
{
    if (PlayerManager* level = PlayerManager::Instance())
        level->SkipToNextLevel(false);
}

// Applies the gates for the start face. At level 1 the attribute panel, the shop and the contest
// button are hidden whatever their switches say; from level 2 the switches decide. The rewarded
// ads panel gets its Show call at every level.
void UIMainForm::ShowPanelsForLevel(int level)
{
    SetActive(attributeUI, ABTestManager::HasPlayerAtt && level > 1);
    if (RadicalRewardedAdsUI* panel = radicalRewardedAdsUI.Get())
        panel->Show();
    SetActive(shop.Get(), ABTestManager::HasDressingRoom() && level > 1);
    SetActive(olympicBtn.Get(), ABTestManager::CurOlympicType() != 0 && level > 1);
}

// Returns the form to its start face, ready for the next tap: level widgets are hidden or cleared,
// texts and panels are filled from the player's present level, and the entry events are logged.
// OnOpen calls it after the root canvas is found.
void UIMainForm::BackToBeforeStart()
{
    // Lets OnTapScreen start a level again; the flag stays set from the first tap until this
    // point.
    hasTapStart = false;
    m_CountUp = {};
    SetActive(doubleHeart.Get(), false);
    SetActive(btnSkip.Get(), false);
    SetActive(buttonsPart.Get(), false);
    SetActive(themeTitle.Get(), false);

    if (Engine::SceneObject* star = starButton.Get())
    {
        // A shrink started by HideStarButton may still be running. It is stopped before the scale
        // is restored, or it would go on changing the value set here.
        Engine::Tweens::KillTweensOf(*star);
        // The star needs its switch and level 3 or higher.
        star->SetActive(ABTestManager::HasSuperStar && PlayerLevel() > 2);
        star->GetTransform().SetLocalScale(Engine::Vector3::One());
    }
    if (ComboProgressUI* bar = playerTotalPoint.Get())
        bar->BecomeStar(false);

    const PlayerManager* levelController = PlayerManager::Instance();
    const DRThemeNames* themeName = levelController ? levelController->themeName() : nullptr;
    // With no level or no theme name the text is empty, which also clears the name left by the
    // previous level.
    const std::string theme = themeName ? Localized(themeName->LocalizationKey) : std::string();
    if (Engine::Text* text = bigThemeTitleText.Get())
        text->SetText(theme);
    if (Engine::Text* text = startThemeText.Get())
        text->SetText(theme);

    const int level = PlayerLevel();
    const int coins = PlayerCoins();
    // These events go out each time the start face is shown, not once per session.
    TLog::home_page_show(level, coins);
    TLog::achieved_level(level);
    TLog::dressing_entrance(level, kDressingShow, coins);

    SetActive(startUI.Get(), true);
    SetActive(gamingUI.Get(), false);
    if (Engine::Text* text = levelText.Get())
    {
        Framework::LocalizationComponent* dictionary = Dictionary();
        // Without the localization service the label falls back to the bare number.
        text->SetText(dictionary ? dictionary->GetString(LevelTextKey, level) : std::to_string(level));
    }
    for (const Engine::Ref<ComboProgressUI>& bar : {playerTotalPoint, enemyTotalPoint})
        if (ComboProgressUI* b = bar.Get())
        {
            b->GetSceneObject().SetActive(true);
            // Both bars start from zero, so points of the level before do not carry over into the
            // next one.
            b->SetPercentage(0);
        }

    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // The stored value defaults to 0, so the image stays hidden unless the setting holds exactly
    // 1. A missing settings service hides it as well.
    SetActive(rawImage.Get(), settings && settings->GetInt(kTestCameraKey, 0) == 1);
    if (level >= 2)
        CPAdManager::showBannerAD(AdsTuKey::walk_level_banner_M);
    if (TitleText* title = titleText.Get())
    {
        const UserProxy* user = ProxyManager::UserProxy();
        title->Show(user ? user->GetTitle() : std::string());
    }
    ShowPanelsForLevel(level);
}

// Starts the level on the first tap in the catwalk scene. A tap in another scene returns before
// hasTapStart is set, so it does not use up the start.
void UIMainForm::OnTapScreen()
{
    if (MainController::CurSceneType != SceneType::Catwalk)
    {
        Engine::Log::Info("UIMainForm: a tap outside the catwalk scene is ignored.");
        return;
    }
    // Further taps would run BeginGame a second time on a level already under way.
    if (hasTapStart)
        return;
    // The lucky spin first (HasLucky) is a start path the game keeps closed.
    hasTapStart = true;
    BeginGame(false);
}

// Switches from the start face to the gaming face, then starts the level directly or hands the
// start to the speed dialog. The form and the double-heart flag reach the level controller before
// either path, because StartGame may run as soon as this method ends.
void UIMainForm::BeginGame(bool isDoubleHeart)
{
    PlayerManager* level = PlayerManager::Instance();
    // The procedure hands the form to the level a frame after it opened; a tap in between
    // starts a level that must already talk to its form.
    if (level && !level->MainForm())
        level->SetMainForm(this);
    if (level)
        level->SetIsDoubleHeart(isDoubleHeart);
    SetActive(doubleHeart.Get(), isDoubleHeart);

    SetActive(startUI.Get(), false);
    // Must come before MoveThemeTitle below, which rebuilds the gaming layout and then reads the
    // top anchor's position from it.
    SetActive(gamingUI.Get(), true);
    SetActive(gameProcess, true);
    SetActive(playerTotalPoint, true);
    SetActive(enemyTotalPoint, true);
    SetActive(themeTitle.Get(), true);
    MoveThemeTitle(topThemeTitlePosition.Get(), kTopThemeTitleScale, 0, 0);

    // The controller is looked up when the function runs, not captured here, because the dialog
    // may call it much later, when the level could have been replaced.
    std::function<void(float)> start = [](float speed)
    {
        if (PlayerManager* controller = PlayerManager::Instance())
            controller->StartGame(speed);
        else
            Engine::Log::Warning("UIMainForm: no level to start.");
    };
    // The speed choice needs level 2 and a speed type other than 0. Otherwise the level starts at
    // speed 1 without asking.
    if (PlayerLevel() >= 2 && ABTestManager::CurSpeedType() != 0)
    {
        Framework::UIComponent* ui = UIExtension::GetUIComponent();
        // The dialog starts the level when it closes; one that cannot load never would.
        if (ui && HasFormTemplate(UIFormType::PrepareFightUI) &&
            UIExtension::OpenUIForm(*ui, UIFormType::PrepareFightUI, start))
            return;
        Engine::Log::Info("UIMainForm: no speed dialog to open; the level starts at speed 1.");
    }
    start(1.0f);
}

// Logs the tap and asks the current procedure to switch to the dressing room. The event is sent
// before the procedure is checked, so it counts taps, not completed switches.
void UIMainForm::OnClickShop()
{
    TLog::dressing_entrance(PlayerLevel(), kDressingClick, PlayerCoins());
    auto* procedure = GameEntry::Procedure
                          ? dynamic_cast<ProcedureBase*>(GameEntry::Procedure->GetCurrentProcedure())
                          : nullptr;
    // Reached when the procedure service is missing, when no procedure is running, or when the
    // current one is not a ProcedureBase and the cast gives null.
    if (!procedure)
    {
        Engine::Log::Warning("UIMainForm: no current procedure; the dressing room is not opened.");
        return;
    }
    procedure->SwitchScene(Constant::Config::SceneDressingRoom, false);
}

}  // namespace Mirova

// UIMainForm: the icons that fly over the float root, the level-end look and count-up, the
// emojis, the super star and the flowers.
#include <cmath>
#include <string>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/PrefabPoolManager.h"
#include "resources/SoundExtension.h"
#include "screens/ComboProgressUI.h"
#include "screens/EmojiIcon.h"
#include "screens/GameProcess.h"
#include "screens/LightBallEffect.h"
#include "screens/SmileIcon.h"
#include "screens/UIMainForm.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shop/ChangeShoesButton.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
// Turns score changes, the level's end and the super star into movement on screen, and feeds the
// star's points back into the level. Score icons and light balls share one path: start and target
// are read as world points, then pooled objects are spawned, parented to FlightLayer and told to
// fly. LevelEnd also loads m_CountUp, which RunCountUp advances a frame at a time. Timer and ad
// callbacks hold a Ref and test it, since their object can be gone when they run.
// m_StarPausedLevel links the ad callbacks, so they resume the level only after pausing it
// themselves.
constexpr int kSmileIconAsset = 13001;
constexpr int kEmojiIconAsset = 13002;
constexpr int kLightBallAsset = 12011;
constexpr float kIconDelayMax = 0.2f;
constexpr float kIconSizeMin = 0.9f;
constexpr float kIconSizeMax = 1.1f;
constexpr float kIconHopPower = 0.5f;  // world units
constexpr float kEmojiSpreadX = 80;
constexpr float kEmojiGapX = 20;
constexpr float kEmojiSpreadY = 300;
constexpr float kEmojiGapY = 100;
constexpr float kEmojiRise = 100;
constexpr float kEmojiDelayMax = 0.5f;
constexpr float kDoubleHeartHideDelay = 0.5f;
constexpr float kFlowerSeconds = 4;
constexpr float kLightBallShowDelay = 0.5f;
constexpr float kLightBallStagger = 0.02f;
constexpr float kLightBallPowerMin = -1;
constexpr float kLightBallPowerMax = 3;
constexpr float kStarPulseDelay = 1;
constexpr float kStarPulseScale = 1.1f;
constexpr float kStarPulseDuration = 0.1f;
constexpr int kStarPulseHalfCycles = 5;

// Passes null through, so a caller can hand in the result of Ref::Get() without testing it first.
Engine::SceneObject* ObjectOf(Engine::Component* component)
{
    return component ? &component->GetSceneObject() : nullptr;
}

// The object named `name` below `root` (itself excluded), or null.
Engine::SceneObject* FindByName(Engine::SceneObject& root, std::string_view name)
{
    if (Engine::SceneObject* direct = root.Find(name))
        return direct;
    // Each child is searched to its full depth before the next one, so among deeper objects with
    // the same name the first in that walk wins. A name that is absent costs a visit to the whole
    // tree.
    for (std::size_t i = 0; i < root.GetChildCount(); ++i)
    {
        Engine::SceneObject* child = root.GetChild(i);
        if (child->GetName() == name)
            return child;
        if (Engine::SceneObject* below = FindByName(*child, name))
            return below;
    }
    return nullptr;
}
}  // namespace

Engine::Vector2 UIMainForm::RandomInsideUnitCircle()
{
    Engine::Random& random = GetWorld().GetRandom();
    const float angle = random.Range(0.0f, 2.0f * Engine::Mathf::PI);
    // The square root spreads the points evenly over the disc's area. A draw of 0.25 gives radius
    // 0.5, so a quarter of the points fall in the inner half radius, which holds a quarter of the
    // area. Without it they would crowd round the centre.
    const float radius = std::sqrt(random.Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Engine::SceneObject& UIMainForm::FlightLayer()
{
    // Looked up again only when the one found last is no longer open (a lookup allocates).
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    if (!ui)
        return GetSceneObject();
    if (!ui->IsValidUIForm(m_FloatRoot.Get()))
        m_FloatRoot.Reset(UIExtension::GetUIForm(*ui, UIFormType::FloatRoot));
    GuiForm* floatRoot = m_FloatRoot.Get();
    return floatRoot ? floatRoot->GetSceneObject() : GetSceneObject();
}

// Falls back from the bar's face to the bar itself, and to null without a bar. Callers must
// therefore test the result or pass it to ShowAddScoreText, which gives up when no target is left.
Engine::SceneObject* UIMainForm::PlayerFace() const
{
    const ComboProgressUI* bar = playerTotalPoint.Get();
    return bar && bar->face ? &bar->face->GetSceneObject() : ObjectOf(playerTotalPoint.Get());
}

void UIMainForm::ShowAddScoreText(int score)
{
    ShowAddScoreText(score, nullptr, nullptr);
}

void UIMainForm::ShowAddScoreText(int score, Engine::SceneObject* from, Engine::SceneObject* to)
{
    // A null argument means "use the default", not "do nothing": a caller whose own object is
    // missing still gets icons, from the tapped button or the choice area, or to the player's
    // face. Only when the default is missing too, or the score is not positive, does nothing fly.
    if (!from)
        from = currentSelectingButton ? &currentSelectingButton->GetSceneObject() : buttonsRoot.Get();
    if (!to)
        to = PlayerFace();
    PrefabPoolManager* pools = PrefabPoolManager::Instance();
    if (!from || !to || !pools || score <= 0)
        return;
    // Both points are read once, before the loop. Hiding or moving either object afterwards does
    // not bend flights already begun, which lets LevelEnd hide the double heart while its icons
    // are on their way.
    const Engine::Vector3 start = from->GetTransform().GetPosition();
    const Engine::Vector3 target = to->GetTransform().GetPosition();
    Engine::SceneObject& layer = FlightLayer();
    Engine::Random& random = GetWorld().GetRandom();
    for (int i = 0; i < score; ++i)
    {
        SmileIcon* icon = pools->Spawn<SmileIcon>(kSmileIconAsset);
        // An empty spawn ends the burst; the icons already sent keep flying. The score itself is
        // not touched here, so fewer icons never mean fewer points.
        if (!icon)
            return;
        icon->GetSceneObject().SetParent(&layer, false);
        const Engine::Vector2 r = RandomInsideUnitCircle();
        // The icon first hops to a point beside or below the start, never above it, because the
        // sign of r.y is dropped. With r = (0.6, 0.8) the offset is (0.6, -0.4) times 100, so 60
        // to the right and 40 down.
        const Engine::Vector3 hop = start + Engine::Vector3(r.x, -std::fabs(r.y) * 0.5f, 0) * FlightUnit;
        const float delay = random.Range(0.0f, kIconDelayMax);
        const float size = random.Range(kIconSizeMin, kIconSizeMax);
        icon->Fly(start, hop, kIconHopPower * FlightUnit, target, delay, size);
    }
}

void UIMainForm::OnGuiFormOpen(int formType)
{
    if (formType != static_cast<int>(UIFormType::GlobalLeaderBoardUI))
        return;
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    GuiForm* board = ui ? UIExtension::GetUIForm(*ui, UIFormType::GlobalLeaderBoardUI) : nullptr;
    Engine::SceneObject* heat = board ? FindByName(board->GetSceneObject(), "ScoreHeat") : nullptr;
    // Passing a null target on would select the default, the player's face, which is also the
    // start here. Hence the early return with a warning.
    if (!heat)
    {
        Engine::Log::Warning("UIMainForm: the leaderboard has no ScoreHeat; no score icons fly to it.");
        return;
    }
    ShowAddScoreText(LeaderBoardIconCount, PlayerFace(), heat);
}

// Sets the end look for both outcomes first; a lost level stops there with both score bars hidden.
// A win goes on to the icons and the count-up, which need the player's bar made visible above.
void UIMainForm::LevelEnd(bool isWin)
{
    if (Engine::SceneObject* start = startUI.Get())
        start->SetActive(false);
    if (Engine::SceneObject* gaming = gamingUI.Get())
        gaming->SetActive(true);
    if (ComboProgressUI* bar = playerTotalPoint.Get())
        bar->GetSceneObject().SetActive(isWin);
    if (ComboProgressUI* bar = enemyTotalPoint.Get())
        bar->GetSceneObject().SetActive(false);
    // The walk is over: its emptied progress bar has nothing left to show (BeginGame brings it
    // back).
    if (GameProcess* progress = gameProcess.Get())
        progress->GetSceneObject().SetActive(false);
    if (!isWin)
        return;

    PlayerManager* level = PlayerManager::Instance();
    ComboProgressUI* bar = playerTotalPoint.Get();
    Engine::SceneObject* total = bar && bar->totalText ? &bar->totalText->GetSceneObject() : nullptr;
    Engine::TimerManager& timers = GetWorld().GetTimers();
    const Engine::Ref<UIMainForm> self(this);
    if (level && level->IsDoubleHeart())
    {
        timers.Once(
            kDoubleHeartHideDelay,
            [self]
            {
                if (UIMainForm* form = self.Get(); form && form->doubleHeart)
                    form->doubleHeart->SetActive(false);
            },
            this);
        // Comes on top of the five icons sent below, so a double-heart win sends up to fifteen. If
        // the heart or the total text is missing, the defaults of ShowAddScoreText step in.
        ShowAddScoreText(DoubleHeartIconCount, doubleHeart.Get(), total);
    }
    ShowAddScoreText(LevelEndIconCount, PlayerFace(), total);

    // The count-up runs on the form's update: it starts CountUpDelay from now.
    m_CountUp = {};
    // Without a level there is no score to count, so the count-up stays off. The reset above also
    // puts `shown` back to -1, a value no score of zero or more equals, so the first step writes
    // its number even when that is 0.
    m_CountUp.active = level != nullptr;
    m_CountUp.wait = CountUpDelay;
    m_CountUp.from = level ? level->CurrentScore() : 0;
    m_CountUp.to = level ? level->CurrentScore() * level->Rate() : 0;
}

void UIMainForm::RunCountUp(float deltaTime)
{
    CountUp& c = m_CountUp;
    ComboProgressUI* bar = playerTotalPoint.Get();
    if (c.wait > 0)
    {
        c.wait -= deltaTime;
        if (c.wait > 0)
            return;
        // The part of the frame that overshot the wait counts towards the run, so the timing does
        // not depend on the frame rate. With 0.1 s left and a frame of 0.25 s, wait becomes -0.15
        // and the count starts 0.15 s in.
        deltaTime = -c.wait;
        c.wait = 0;
        if (Engine::SceneObject* heart = doubleHeart.Get())
            heart->SetActive(false);
        if (bar && bar->rateText)
            bar->rateText->GetSceneObject().SetActive(false);
    }
    c.elapsed += deltaTime;
    const float t = Engine::Mathf::Clamp01(c.elapsed / CountUpDuration);
    // Interpolates the difference and rounds it: from 20 to 60 at 0.5 s of 2 s, t is 0.25 and the
    // value 30. Clamping t makes the last step land exactly on `to`, however long the frame was.
    const int value = c.from + static_cast<int>(std::lround(static_cast<float>(c.to - c.from) * t));
    // The text is rebuilt only when the whole number changes, which spares a string and a text
    // update on frames that would show the same value.
    if (value != c.shown && bar && bar->totalText)
    {
        bar->totalText->SetText(std::to_string(value));
        c.shown = value;
    }
    if (t >= 1.0f)
        c.active = false;
}

// Goes through the form's local space and back with z at 0, which puts the point on the form's
// plane. On false, `world` is left as the caller passed it, so it must not be used then.
bool UIMainForm::HeadInForm(Engine::Vector3& world)
{
    const Engine::Transform& root = GetTransform();
    Engine::Vector2 local;
    if (!HeadInRect(root, local))
        return false;
    world = root.TransformPoint({local.x, local.y, 0});
    return true;
}

void UIMainForm::ShowEmoji(int count, AttributeType at)
{
    PrefabPoolManager* pools = PrefabPoolManager::Instance();
    const Engine::Transform& rootTransform = GetTransform();
    Engine::Vector2 anchor;
    if (!pools || !HeadInRect(rootTransform, anchor))
        return;
    const std::string atlas = std::to_string(AtlasID::Main);
    const char* sprite = at == AttributeType::Charm ? "Charm" : "Mood";
    Engine::SceneObject& layer = FlightLayer();
    Engine::Random& random = GetWorld().GetRandom();
    for (int i = 0; i < count; ++i)
    {
        const Engine::Vector2 r = RandomInsideUnitCircle();
        // The gap is added away from the centre on either side, which keeps a strip of 20 units
        // left and right of the head's point free: r.x = 0.5 gives 60, -0.5 gives -60, and 0
        // counts as left. Vertically the start lies 100 to 400 units below the point; r.y = 0.5
        // gives -250.
        const Engine::Vector2 local = anchor + Engine::Vector2(r.x > 0 ? kEmojiSpreadX * r.x + kEmojiGapX
                                                                       : kEmojiSpreadX * r.x - kEmojiGapX,
                                                               -kEmojiSpreadY * std::fabs(r.y) - kEmojiGapY);
        EmojiIcon* emoji = pools->Spawn<EmojiIcon>(kEmojiIconAsset);
        if (!emoji)
            return;
        emoji->GetSceneObject().SetParent(&layer, false);
        // A pooled emoji may come back with another scale, so it is set to full size before it is
        // shown.
        emoji->GetTransform().SetLocalScale(Engine::Vector3::One());
        if (Engine::Image* image = emoji->iconImage.Get())
            image->SetSprite(atlas, sprite);
        const Engine::Vector3 from = rootTransform.TransformPoint({local.x, local.y, 0});
        // The rise is set in the form's local units, but Rise receives a world distance.
        // Transforming both ends and subtracting includes the form's scale, which passing
        // kEmojiRise directly would not.
        const Engine::Vector3 up = rootTransform.TransformPoint({local.x, local.y + kEmojiRise, 0});
        emoji->Rise(from, up.y - from.y, random.Range(0.0f, kEmojiDelayMax));
    }
}

void UIMainForm::ShowSuccessFlower()
{
    if (GameEntry::Sound)
        SoundExtension::PlaySound(*GameEntry::Sound, ShowSuccessFlowerSound);
    Engine::SceneObject* flower = flowerEffect.Get();
    if (!flower)
        return;
    flower->SetActive(true);
    GetWorld().GetTimers().Once(
        kFlowerSeconds,
        [flowerRef = Engine::Ref<Engine::SceneObject>(flower)]
        {
            if (Engine::SceneObject* object = flowerRef.Get())
                object->SetActive(false);
        },
        this);
}

// The ad's callbacks split the work: the first pauses a running level, the third resumes it and
// the last grants the star. The flag is cleared before the request so that nothing left from an
// earlier ad can trigger a resume.
void UIMainForm::OnClickStar()
{
    TLog::super_star_click(ProxyManager::UserProxy() ? ProxyManager::UserProxy()->Level() : 1);
    const Engine::Ref<UIMainForm> self(this);
    m_StarPausedLevel = false;
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_start_superstar_R,
        [self](const std::string&)
        {
            PlayerManager* level = PlayerManager::Instance();
            // On the start screen the level is not running, so there is nothing to pause and the
            // flag stays false; the later callback then leaves the level alone.
            if (UIMainForm* form = self.Get(); form && level && level->isGameStart())
            {
                level->PauseGame(true);
                form->m_StarPausedLevel = true;
            }
        },
        {},
        [self](const std::string&)
        {
            UIMainForm* form = self.Get();
            if (form && form->m_StarPausedLevel)
            {
                form->m_StarPausedLevel = false;
                if (PlayerManager* level = PlayerManager::Instance())
                    level->PauseGame(false);
            }
        },
        [self](const std::string&, const AdReward&)
        {
            UIMainForm* form = self.Get();
            if (PlayerManager* level = PlayerManager::Instance(); form && level)
                form->StartStar(*level);
        });
}

void UIMainForm::StartStar(PlayerManager& level)
{
    if (Engine::SceneObject* star = starButton.Get())
        star->SetActive(false);
    if (Player* player = level.currentPlayer())
        player->PlayStarEffect();
    // The star can be earned from the start screen, in which case it also begins the level,
    // without the double heart. A level already under way is not begun again.
    if (!level.isGameStart())
        BeginGame(false);

    PrefabPoolManager* pools = PrefabPoolManager::Instance();
    Engine::SceneObject* face = PlayerFace();
    Engine::Vector3 head;
    if (pools && face && HeadInForm(head))
    {
        Engine::SceneObject& layer = FlightLayer();
        Engine::Random& random = GetWorld().GetRandom();
        for (int i = 0; i < StarLightBallCount; ++i)
        {
            LightBallEffect* ball = pools->Spawn<LightBallEffect>(kLightBallAsset);
            // Leaves only the loop, not the method, so the bar below still turns into its star
            // form.
            if (!ball)
                break;
            ball->GetSceneObject().SetParent(&layer, false);
            const float power = random.Range(kLightBallPowerMin, kLightBallPowerMax);
            // Power runs from -100 to 300 after scaling, which gives the balls different paths.
            // Delays grow by 0.02 s per ball, from 0.5 s for the first to 0.68 s for the tenth, so
            // they leave as a stream.
            ball->Fly(head, face->GetTransform().GetPosition(), power * FlightUnit,
                      kLightBallShowDelay + kLightBallStagger * static_cast<float>(i),
                      []
                      {
                          // Each ball brings one point through its own callback, ten for a full
                          // set. The level controller is looked up at that moment because it may
                          // have gone since the launch.
                          if (PlayerManager* controller = PlayerManager::Instance())
                              controller->AddPlayerScore(1);
                      });
        }
    }

    ComboProgressUI* bar = playerTotalPoint.Get();
    if (!bar)
        return;
    bar->BecomeStar(true);
    Engine::Tweens::Scale(bar->GetTransform(), kStarPulseScale, kStarPulseDuration)
        ->SetDelay(kStarPulseDelay)
        ->SetLoops(kStarPulseHalfCycles, Engine::LoopType::Yoyo);
}

}  // namespace Mirova

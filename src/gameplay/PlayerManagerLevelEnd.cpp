// PlayerManager, level end and progression: the referees, the two presentations, the attack show,
// the hand-over to the result forms and the rebuild of the next level (or a contest stage).
// The end show runs on tweens bound to the models and on timers, so a rebuild that destroys the
// models also ends whatever of the show is still running.
#include "gameplay/PlayerManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <any>
#include <functional>

#include "ads/ABTestManager.h"
#include "analytics/TLog.h"
#include "contest/LeaderBoardUIData.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DRThemeNames.h"
#include "data/rows/DRUnlockSilently.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/Enemy.h"
#include "gameplay/MainFormView.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCameraSetting.h"
#include "gameplay/TotalSigns.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "resources/SoundExtension.h"
#include "screens/SuccessDialog.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserLayerManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{

using Engine::Ease;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;
using Sounds = Constant::ConstValue;

// For one real second the world's clock runs at a tenth of its speed, so about 0.1 s of game time
// passes while the hit is shown.
constexpr float kSlowMotionScale = 0.1f;
constexpr float kSlowMotionRealSeconds = 1.0f;
// Matches the rival's timeline in PresentEnemy: 0.5 + 0.5 + 2 + 1 + 1 = 5 s, the moment it starts
// its 4 s walk to the side. Changing those tweens means changing this delay too, or both models
// stand at the front together.
constexpr float kPlayerPresentationDelay = 5.0f;
constexpr float kPlayerPointsDelay = 1.15f;
// The skip button appears 6 s into these 13, which leaves 7 s in which a win can be cut short. A
// loss has no skip button and simply runs its 7 s.
constexpr float kWinDanceSeconds = 13.0f;
constexpr float kSkipButtonSeconds = 6.0f;
constexpr float kLossDanceSeconds = 7.0f;

// Without a sound service the call does nothing, so the tween callbacks can use it unguarded.
void PlaySound(int soundId)
{
    if (Framework::SoundComponent* sound = UIExtension::FindService(GameEntry::Sound))
        SoundExtension::PlaySound(*sound, soundId);
}

// Null when the data table service is missing, and otherwise whatever the service returns for the
// row type, so callers test the result before use.
template <class Row>
const Framework::DataTable<Row>* FindTable()
{
    Framework::DataTableComponent* tables = UIExtension::FindService(GameEntry::DataTable);
    return tables ? tables->GetDataTable<Row>() : nullptr;
}

// A result form the player must get past: when it cannot open, `instead` carries the game on.
// Without a UI service (a level run on its own) no result screen can follow and the level stays.
void OpenResultForm(UIFormType form, const std::any& userData, std::function<void()> instead)
{
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIFormOr(*ui, form, userData, std::move(instead));
    else
        Engine::Log::Warning(
            fmt::format("PlayerManager: form {} did not open: no UI service", static_cast<int>(form)));
}

// Referee points of one model for its perfect count: 1..4, 5..7 or 8..9.
int DrawPlayerPoint(int perfectCount, Engine::Random& random)
{
    // Range leaves out its upper bound. Two perfects or fewer draw 1..4, three or four draw 5..7,
    // five and more draw 8..9.
    if (perfectCount <= 2)
        return random.Range(1, 5);
    if (perfectCount <= 4)
        return random.Range(5, 8);
    return random.Range(8, 10);
}

bool AllSix(const std::array<int, 3>& points)
{
    return std::all_of(points.begin(), points.end(), [](int p) { return p == 6; });
}

}  // namespace

// Works only on its arguments and the given random source, so the caller decides when the result
// becomes the level's score. Each round draws one point per side and adds it to the totals; the
// third round also settles ties and the equal-perfects rule before the rival's last point is
// added.
RefereeOutcome PlayerManager::ScoreReferees(int perfectCount, int enemyPerfectCount, int score,
                                            int enemyScore, Engine::Random& random)
{
    RefereeOutcome out;
    out.playerScore = score;
    out.enemyScore = enemyScore;
    for (int i = 0; i < 3; ++i)
    {
        out.playerRefPoints[i] = DrawPlayerPoint(perfectCount, random);
        out.enemyRefPoints[i] = random.Range(1, 7);
        // Three sixes never stand; only the last round can complete them.
        if (AllSix(out.enemyRefPoints))
            out.enemyRefPoints[2] = 5;
        // A model can draw three sixes only from the 5..7 band, that is with three or four
        // perfects.
        if (AllSix(out.playerRefPoints))
            out.playerRefPoints[2] = 7;
        out.playerScore += out.playerRefPoints[i];
        // At this point the player's total holds all three points, while the rival's still lacks
        // its last one. That is why the rival's sum is formed by hand here, and why lastEnemy can
        // still change without correcting enemyScore.
        if (i == 2)
        {
            int& lastEnemy = out.enemyRefPoints[2];
            // A tie takes one point off the rival's last referee: 30 against 27 + 3 becomes 30
            // against 27 + 2. When that point is 1 already it stays at 1 and the tie stands, which
            // the final comparison counts as a win.
            if (out.playerScore == out.enemyScore + lastEnemy)
                lastEnemy = std::max(1, lastEnemy - 1);
            // With equal perfect counts the player never loses: the last two referees make up the
            // gap plus one.
            const int enemyTotal = out.enemyScore + lastEnemy;
            if (perfectCount == enemyPerfectCount && out.playerScore < enemyTotal)
            {
                // Worked example: player 20, rival 24 gives e = 5. The second referee gets 2 more,
                // the third 2 + 1 = 3 more, and the player ends on 25. The remainder e % 2 keeps
                // the sum of the raised points equal to the raise in playerScore, so the signs and
                // the total agree.
                const int e = enemyTotal - out.playerScore + 1;
                out.playerRefPoints[1] += e / 2;
                out.playerRefPoints[2] += e / 2 + e % 2;
                out.playerScore += e;
            }
        }
        out.enemyScore += out.enemyRefPoints[i];
    }
    // A tie counts as a win; SelectGameProp repeats this comparison and has to stay in step with
    // it.
    out.win = out.playerScore >= out.enemyScore;
    return out;
}

// Cameras that hang under the player model are moved out from under it. LevelEnd needs this so
// that the model's steps do not drag the camera along, and SwitchLevel calls it before it destroys
// the old level's objects. Cameras that are elsewhere are left alone, and a second call changes
// nothing.
void PlayerManager::DetachCameras()
{
    Player* player = currentPlayer();
    for (Engine::Camera* camera : {mainCamera.Get(), frontCamera.Get()})
    {
        if (camera == nullptr)
            continue;
        Engine::SceneObject& object = camera->GetSceneObject();
        // Back under the controller, where the scene lays them out, keeping their world placement.
        if (player != nullptr && object.IsChildOf(player->GetSceneObject()))
            object.SetParent(&GetSceneObject(), true);
    }
}

// Closes the playing phase and starts the end show. The scores are final when this returns, but
// the result is not settled yet: the rival presents itself at once, the player 5 s later, and the
// end of the player's presentation leads to LevelSuccess, directly or through the attack list.
void PlayerManager::LevelEnd()
{
    Player* player = currentPlayer();
    Enemy* enemy = currentEnemy();
    // Arms LevelSuccess for this level end; left set from an earlier one, it would make
    // LevelSuccess ignore the new result.
    m_levelSettled = false;

    SettleOnePart();

    DetachCameras();
    if (frontCamera)
        frontCamera->GetSceneObject().SetActive(false);
    // A camera change still running would pull against the move and rotation started below.
    if (changingCameraSequence)
        changingCameraSequence->Kill();
    changingCameraSequence.reset();

    if (player)
        player->ChangeSpeed(1);
    if (enemy)
        enemy->ChangeSpeed(1);
    if (mainForm)
        mainForm->HideSelectView();

    if (mainCamera && player && m_cameraSetting)
    {
        // The offset is added along the world axes and does not turn with the player. The target
        // is computed once, so the camera does not follow the model when it steps forward later.
        const CameraData& capture = m_cameraSetting->CaptureCamera;
        Engine::Transform& camera = mainCamera->GetTransform();
        const Vector3 target =
            player->GetTransform().GetPosition() +
            Vector3{capture.RelativePosition_x, capture.RelativePosition_y, capture.RelativePosition_z};
        Tweens::Move(camera, target, 1.0f);
        Tweens::Rotate(camera, {capture.EularAngle_x, capture.EularAngle_y, capture.EularAngle_z}, 1.0f);
    }
    else
        Engine::Log::Warning(
            "PlayerManager.LevelEnd: no camera, player model or camera setting; the camera stays");

    const RefereeOutcome outcome = ScoreReferees(perfectCount, enemyPerfectCount, currentScore,
                                                 currentEnemyScore, GetWorld().GetRandom());
    m_playerRefPoints.assign(outcome.playerRefPoints.begin(), outcome.playerRefPoints.end());
    m_enemyRefPoints.assign(outcome.enemyRefPoints.begin(), outcome.enemyRefPoints.end());
    // The totals now include the referee points. The presentations show them, SelectGameProp
    // compares them and SkipToNextLevel computes the reward from currentScore, so running the
    // scoring twice would add referee points twice.
    currentScore = outcome.playerScore;
    currentEnemyScore = outcome.enemyScore;
    // Kept in a member because the choice between attack list and random prop comes about 13.5 s
    // later, at the end of PresentPlayer.
    m_endShowWin = outcome.win;
    Engine::Log::Info(
        fmt::format("PlayerManager: level end, player {} ({}, {}, {}) against rival {} ({}, {}, {})",
                    currentScore, m_playerRefPoints[0], m_playerRefPoints[1], m_playerRefPoints[2],
                    currentEnemyScore, m_enemyRefPoints[0], m_enemyRefPoints[1], m_enemyRefPoints[2]));

    m_isGameStart = false;
    if (enemy)
    {
        enemy->ChangeState(PlayerMotion::idle);
        PresentEnemy(enemy->GetTransform().GetPosition().z);
    }
    if (player)
    {
        player->ChangeState(PlayerMotion::idle);
        // Read now and carried through the delay, because the presentation's moves go to absolute
        // positions measured from where the model stood at level end.
        const float playerZ = player->GetTransform().GetPosition().z;
        // Owned by the model: a rebuild before it fires cancels it.
        GetWorld().GetTimers().Once(
            kPlayerPresentationDelay, [this, playerZ] { PresentPlayer(playerZ); }, &player->GetSceneObject());
    }
}

// The rival's timeline in seconds: pose at 0.5, turned by 1, stepped forward by 3, points revealed
// at 3, held until 4, slightly back by 5, at the side by 9. The moves set whole positions, so x
// and y go to 0 whatever they were before.
void PlayerManager::PresentEnemy(float enemyZ)
{
    Enemy* enemy = currentEnemy();
    if (enemy == nullptr)
        return;
    // The callback checks this reference when it runs, as the model may be gone by then.
    Engine::Ref<Enemy> model(enemy);
    Engine::Transform& t = enemy->GetTransform();
    auto sequence = Tweens::Sequence(enemy->GetSceneObject());
    sequence->AppendInterval(0.5f)
        ->AppendCallback(
            [model]
            {
                if (model)
                    model->ChangeState(PlayerMotion::pose);
            })
        ->Append(Tweens::Rotate(t, {0, -20, 0}, 0.5f))
        ->Append(Tweens::Move(t, {0, 0, enemyZ + 1.3f}, 2.0f)->SetEase(Ease::InOutSine))
        ->AppendCallback(
            [this]
            {
                PlaySound(Sounds::KaCha_SOUND);
                // The size test guards the three index reads, since the points are filled in only
                // by LevelEnd.
                if (totalSigns && m_enemyRefPoints.size() == 3)
                    totalSigns->ValuateScore(m_enemyRefPoints[0], m_enemyRefPoints[1], m_enemyRefPoints[2]);
                if (mainForm)
                    mainForm->SetEnemyPoints(currentEnemyScore);
            })
        ->AppendInterval(1.0f)
        ->Append(Tweens::Move(t, {0, 0, enemyZ + 1.0f}, 1.0f)->SetEase(Ease::Linear))
        ->Append(Tweens::Move(t, {0.5f, 0, enemyZ}, 4.0f));
}

// Mirrors PresentEnemy without the opening pause, as the timer in LevelEnd has already provided
// the wait. Points are revealed after 2.5 s and the last callback runs after 8.5 s, which is 7.5 s
// and 13.5 s after LevelEnd. That last callback decides how the attack prop is found.
void PlayerManager::PresentPlayer(float playerZ)
{
    Player* player = currentPlayer();
    if (player == nullptr)
        return;
    player->ChangeState(PlayerMotion::pose);
    Engine::Transform& t = player->GetTransform();
    auto sequence = Tweens::Sequence(player->GetSceneObject());
    sequence->Append(Tweens::Rotate(t, {0, 20, 0}, 0.5f))
        ->Append(Tweens::Move(t, {0, 0, playerZ + 1.3f}, 2.0f)->SetEase(Ease::InOutSine))
        ->AppendCallback(
            [this]
            {
                PlaySound(Sounds::KaCha_SOUND);
                if (totalSigns && m_playerRefPoints.size() == 3)
                    totalSigns->ValuateScore(m_playerRefPoints[0], m_playerRefPoints[1],
                                             m_playerRefPoints[2]);
                if (mainForm)
                    mainForm->SetPlayerPoints(currentScore, kPlayerPointsDelay);
            })
        ->AppendInterval(1.0f)
        ->Append(Tweens::Move(t, {0, 0, playerZ + 1.0f}, 1.0f)->SetEase(Ease::Linear))
        ->Append(Tweens::Move(t, {-0.5f, 0, playerZ}, 4.0f))
        ->AppendCallback(
            [this]
            {
                // Without the settlement prop a win takes a random prop like a loss does.
                if (m_endShowWin && ABTestManager::HasSettlementProp)
                {
                    // Without a main form (the bot, tests) the caller picks the prop itself.
                    if (mainForm)
                        mainForm->ShowKickList();
                    return;
                }
                // A missing item proxy makes the filter reject each row, so it ends in the same
                // fallback as a player who owns nothing.
                const auto* props = FindTable<DRGameProp>();
                const ItemProxy* items = ProxyManager::ItemProxy();
                std::vector<const DRGameProp*> owned;
                if (props)
                    owned = props->GetDataRows([items](const DRGameProp& row)
                                               { return items != nullptr && items->HasItem(row.Id()); });
                if (owned.empty())
                {
                    // The starting grant always holds one; fall back to any prop rather than leave
                    // the level without a result.
                    Engine::Log::Error(
                        "PlayerManager: the player owns no attack prop; the first one is used");
                    if (props && props->Count() > 0)
                        owned = props->GetAllDataRows();
                }
                if (owned.empty())
                {
                    Engine::Log::Error(
                        "PlayerManager: no attack prop rows; the level ends without the attack");
                    // A default row still lets LevelSuccess settle the result and start the timer
                    // that opens the result form, so the level does not hang for want of table
                    // data.
                    static const DRGameProp none;
                    LevelSuccess(none, m_endShowWin);
                    return;
                }
                // The upper bound is left out, so three props give an index of 0..2. The range
                // must not be empty, which the return above ensures.
                const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(owned.size()));
                LevelSuccess(*owned[static_cast<std::size_t>(pick)], m_endShowWin);
            });
}

// Entry for a chosen prop. Compares the totals LevelEnd stored, referee points included, with a
// tie going to the player as in ScoreReferees.
void PlayerManager::SelectGameProp(const DRGameProp& prop)
{
    LevelSuccess(prop, currentScore >= currentEnemyScore);
}

// Settles the result once, plays the attack and sets the timer that leads to SkipToNextLevel.
// Level, fail count and contest result are recorded here, before the show, so skipping the show
// loses none of them. The timers start even when a model is missing and there is nothing to
// animate.
void PlayerManager::LevelSuccess(const DRGameProp& gameProp, bool win)
{
    // A second call (a double tap on the attack list) would raise the level twice.
    if (m_levelSettled)
    {
        Engine::Log::Warning("PlayerManager.LevelSuccess: the level's result is settled already; ignored");
        return;
    }
    // Stays set until LevelEnd or SwitchLevel clears it.
    m_levelSettled = true;
    m_isWin = win;

    CharacterBase* winner = nullptr;
    CharacterBase* loser = nullptr;
    if (win)
    {
        // A win in a contest stage, which has a positive id, does not raise the user's own level.
        if (m_olympicId < 0)
        {
            if (UserProxy* user = ProxyManager::UserProxy())
                user->AddLevel(1);
            else
                Engine::Log::Error("PlayerManager.LevelSuccess: no user proxy; the level is not raised");
        }
        winner = currentPlayer();
        loser = currentEnemy();
    }
    else
    {
        // Counted over retries of the same level: SkipToNextLevel passes "more than one" to the
        // fail form, and SwitchLevel clears the count only for a new level.
        ++m_failTimes;
        winner = currentEnemy();
        loser = currentPlayer();
    }

    if (mainForm)
        mainForm->LevelEnd(win);

    // Values the callbacks need are copied out of the row, so they do not depend on the reference
    // once this call has returned.
    const int type = gameProp.Type;
    if (winner && loser)
    {
        winner->Attack(true, type);

        Engine::Ref<CharacterBase> winnerRef(winner);
        Engine::Ref<CharacterBase> loserRef(loser);
        Engine::Ref<Engine::Camera> camera = mainCamera;
        const int hitPart = gameProp.HitPart;
        // The player stands on the negative x side and the rival on the positive one, so the loser
        // flies further out on its own side. With PlayerDistance 2 and FlyDistance 5 they face
        // each other at -1 and 1; the beaten rival ends at 5, a beaten player at -5.
        const float flyTo = win ? gameProp.FlyDistance : -gameProp.FlyDistance;
        const float half = gameProp.PlayerDistance / 2;

        // No null check is needed: winner and loser are these same two models, and both were
        // tested above.
        Player* player = currentPlayer();
        Enemy* enemy = currentEnemy();
        auto sequence = Tweens::Sequence(winner->GetSceneObject());
        sequence->Append(Tweens::Rotate(player->GetTransform(), {0, 90, 0}, 0.2f))
            ->Join(Tweens::MoveX(player->GetTransform(), -half, 0.2f))
            ->Join(Tweens::Rotate(enemy->GetTransform(), {0, -90, 0}, 0.2f))
            ->Join(Tweens::MoveX(enemy->GetTransform(), half, 0.2f))
            ->AppendCallback([] { PlaySound(Sounds::NvHeng_SOUND); })
            ->AppendInterval(std::max(0.0f, gameProp.KickInterval - gameProp.HitDelay))
            ->AppendCallback(
                [loserRef, type]
                {
                    if (loserRef)
                        loserRef->Attack(false, type);
                })
            ->AppendInterval(std::max(0.0f, gameProp.HitDelay))
            ->AppendCallback(
                [winnerRef, camera, win, hitPart, type]
                {
                    if (!winnerRef)
                        return;
                    Engine::World& world = winnerRef->GetWorld();
                    world.GetTime().timeScale = kSlowMotionScale;
                    // Real time and owned by nobody, so the slow motion ends even if the level is
                    // rebuilt or the scene goes meanwhile.
                    world.GetTimers().Once(
                        kSlowMotionRealSeconds, [&world] { world.GetTime().timeScale = 1; }, nullptr,
                        Engine::TimerClock::Real);
                    if (camera)
                        Tweens::ShakePosition(camera->GetTransform(), 0.7f, 0.2f, 50, 90, true);
                    PlaySound(win ? Sounds::Success_SOUND : Sounds::Fail_SOUND);
                    PlaySound(Sounds::Kicked_SOUND);
                    winnerRef->PlayHitEffect(hitPart, type);
                })
            ->Append(Tweens::MoveX(loser->GetTransform(), flyTo, 0.5f))
            ->AppendInterval(std::max(0.0f, gameProp.DanceInterval))
            ->Append(Tweens::Rotate(winner->GetTransform(), {0, 0, 0}, 0.2f))
            ->AppendCallback(
                [winnerRef]
                {
                    if (winnerRef)
                        winnerRef->ChangeState(PlayerMotion::dance);
                });

        // Runs beside the sequence, with its delay counted from the start of the show and not from
        // the hit. A delay under 0.2 s would overlap the sequence's opening move on the same x.
        Tweens::MoveX(winner->GetTransform(), 0, 0.5f)->SetDelay(gameProp.MoveToCenterDelay);
    }
    else
        Engine::Log::Error("PlayerManager.LevelSuccess: a model is missing; no attack show");

    Engine::TimerManager& timers = GetWorld().GetTimers();
    // danceTimer doubles as the mark that a level end is pending, which SkipToNextLevel tests, so
    // an old timer must go before a new one takes its place.
    if (danceTimer)
        timers.Cancel(*danceTimer);
    if (m_skipButtonTimer)
        timers.Cancel(*m_skipButtonTimer);
    m_skipButtonTimer.reset();
    if (win)
    {
        danceTimer = timers.Once(
            kWinDanceSeconds, [this] { SkipToNextLevel(true); }, this);
        m_skipButtonTimer = timers.Once(
            kSkipButtonSeconds,
            [this]
            {
                // The timer has just fired, so its id is dropped before anything else; otherwise
                // SkipToNextLevel would try to cancel a finished timer.
                m_skipButtonTimer.reset();
                if (mainForm)
                    mainForm->ShowSkipBtn(true);
            },
            this);
    }
    else
        danceTimer = timers.Once(
            kLossDanceSeconds, [this] { SkipToNextLevel(true); }, this);

    DisableAllEffect();

    // Contest stages report 1 for a win and 0 for a loss.
    if (m_olympicId > 0)
    {
        if (OlymplcProxy* olympic = ProxyManager::OlymplcProxy())
            olympic->OlympicScore(m_olympicId, win ? 1 : 0);
        else
            Engine::Log::Error(
                "PlayerManager.LevelSuccess: no contest proxy; the contest result is not kept");
    }
}

// Turns a settled level into its result form, at most once per level end. timeOver is true when
// danceTimer itself fired and false for an early skip, in which case the timer still has to be
// cancelled.
void PlayerManager::SkipToNextLevel(bool timeOver)
{
    // The timer and the skip button both lead here; whichever comes first opens the result.
    if (!danceTimer)
    {
        Engine::Log::Warning("PlayerManager.SkipToNextLevel: no level end is pending; ignored");
        return;
    }
    Engine::TimerManager& timers = GetWorld().GetTimers();
    if (!timeOver)
        timers.Cancel(*danceTimer);
    // Cleared before a form opens, so a late tap on the skip button finds nothing pending and is
    // ignored.
    danceTimer.reset();
    if (m_skipButtonTimer)
        timers.Cancel(*m_skipButtonTimer);
    m_skipButtonTimer.reset();

    UserProxy* user = ProxyManager::UserProxy();
    const int playerLevel = user ? user->Level() : 1;
    if (m_isWin)
    {
        // Must be read before RefreshRankAndTitle applies the reward, because the leaderboard form
        // is given the progress from before it.
        const float progressBefore = user ? user->Rank().GetProgress() : 0.0f;
        const int reward = Rate() * currentScore;
        if (user)
            user->RefreshRankAndTitle(reward);
        // Logged first: a result form that cannot open may build the next level at once.
        TLog::game_settlement(playerLevel - 1, "success", reward,
                              m_themeName ? m_themeName->ThemeName : std::string(),
                              UserLayerManager::Instance().UserLayerName(), m_speed);
        if (mainForm)
            mainForm->ShowSkipBtn(false);
        OpenResultForm(
            UIFormType::GlobalLeaderBoardUI, LeaderBoardUIData::Create(progressBefore, reward),
            [reward]
            {
                Engine::Log::Warning(
                    "PlayerManager: form 10017 did not open; the reward goes on to the success flow");
                SuccessDialog::CheckOpenSuccessForm(static_cast<float>(reward), true);
            });
        return;
    }
    TLog::game_settlement(playerLevel, "fail", 0, m_themeName ? m_themeName->ThemeName : std::string(),
                          UserLayerManager::Instance().UserLayerName(), m_speed);
    if (mainForm)
        mainForm->ShowSkipBtn(false);
    // The fallback may run when this manager no longer exists, so it goes through a checked
    // reference instead of a bare this.
    Engine::Ref<PlayerManager> self(this);
    OpenResultForm(UIFormType::FailDialog, m_failTimes > 1,
                   [self]
                   {
                       Engine::Log::Warning("PlayerManager: form 10007 did not open; the level is retried");
                       if (PlayerManager* level = self.Get())
                           level->SwitchLevel(false, -1);
                   });
}

// Rebuilds the level in place, in a fixed order: stop what is pending, free the cameras, destroy
// the old lanes and stations, then run the setup. With newLevel false, for a retry or a contest
// stage, the fail count carries over.
void PlayerManager::SwitchLevel(bool newLevel, int themeId)
{
    if (newLevel)
        m_failTimes = 0;

    // Whatever of the last level end is still pending must not reach the new level.
    Engine::TimerManager& timers = GetWorld().GetTimers();
    for (std::optional<Engine::TimerId>* timer : {&danceTimer, &m_skipButtonTimer})
    {
        if (*timer)
            timers.Cancel(**timer);
        timer->reset();
    }
    m_levelSettled = false;
    m_isGameStart = false;

    DetachCameras();
    // The camera outlives the rebuild, unlike the models, so its level-end move or hit shake would
    // not end by itself and would go on into the new level.
    if (mainCamera)
        Tweens::KillTweensOf(mainCamera->GetSceneObject());
    Engine::World& world = GetWorld();
    for (Engine::Ref<Engine::SceneObject>* lane : {&lroad, &rroad})
    {
        if (Engine::SceneObject* object = lane->Get())
            world.Destroy(object);
        lane->Reset();
    }
    // Stations that are already gone give null and are skipped. The list is emptied only after the
    // loop, since the loop walks it.
    for (const Engine::Ref<ChangePattern>& station : m_patterns)
        if (ChangePattern* pattern = station.Get())
            world.Destroy(&pattern->GetSceneObject());
    m_patterns.clear();

    // Comes after the clean-up, so the setup starts with no lanes, stations or level-end timers
    // left over, and before the form is told to go back to its starting state.
    RunSetupSteps(themeId);

    if (mainForm)
        mainForm->BackToBeforeStart();
}

// Rebuilds for a contest stage and starts it straight away, where SwitchLevel alone leaves the
// form at its state before the start.
void PlayerManager::SwitchOlympic(int olyId, int themeId)
{
    SwitchLevel(false, themeId);
    // Set after the rebuild, so nothing in the setup steps can overwrite it. LevelSuccess reads it
    // later to tell a contest result from an ordinary one.
    m_olympicId = olyId;
    if (OlymplcProxy* olympic = ProxyManager::OlymplcProxy())
        olympic->RecordOlympicLevel();
    else
        Engine::Log::Error("PlayerManager.SwitchOlympic: no contest proxy; the contest level is not counted");
    if (mainForm)
        mainForm->BeginGame(false);
}

// Grants the starting items once per save, guarded by a stored flag. If a service, proxy or table
// is missing it returns before the flag is touched, so a later call can still make the grant.
void PlayerManager::UnlockInitialClothes()
{
    Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    if (settings == nullptr)
    {
        Engine::Log::Error(
            "PlayerManager.UnlockInitialClothes: no settings service; the starting clothes wait");
        return;
    }
    const std::string key(Constant::ConstValue::KEY_HAS_UNLOCK_INIT_BEFORE);
    if (settings->GetBool(key, false))
        return;
    ItemProxy* items = ProxyManager::ItemProxy();
    const auto* table = FindTable<DRUnlockSilently>();
    if (items == nullptr || table == nullptr)
    {
        // Left unset, so the grant comes at the next start instead of never.
        Engine::Log::Error(
            "PlayerManager.UnlockInitialClothes: no item proxy or unlock table; the starting "
            "clothes wait");
        return;
    }
    // The items and the flag reach the disk in one write: a stop before it grants them again
    // rather than never.
    const Engine::SettingsStore::SaveBatch batch(&settings->Store());
    settings->SetBool(key, true);
    std::vector<int> grant;
    for (const DRUnlockSilently& row : *table)
        if (row.UnlockLevel == 0)
            grant.push_back(row.Item);
    // With no matching row the flag is saved all the same, so the table is not searched again at
    // later starts.
    if (!grant.empty())
        items->AddItems(grant);
    settings->Save();
}

}  // namespace Mirova

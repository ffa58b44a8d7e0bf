// The level controller's choices at the stations, the rival's plan and picks, and the scoring
// of each station. The table rules themselves are StationChoices'; this file wires them to the
// level's state, the proxies, the models, the camera, sounds and the main form.
#include <fmt/format.h>

#include <algorithm>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRAIDecision.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/Enemy.h"
#include "gameplay/MainFormView.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCameraSetting.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/RandomSequence.h"
#include "gameplay/StationChoices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "resources/SoundExtension.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
// The rival picks this long (real time) after walking into a station.
constexpr float kEnemyPickDelay = 1.0f;
// The player's new score shows once the score icons have flown to the bar.
constexpr float kPlayerPointsDelay = 1.15f;
// Used for the swing in and again for the swing back in PlayerChangeClothes.
constexpr float kCloseUpDuration = 1.0f;
constexpr float kCloseUpHold = 0.3f;

// The body-part table as the level took it at start-up, else the user proxy's.
const Framework::DataTable<DRBodyParts>* BodyPartsOf(const Framework::DataTable<DRBodyParts>* own)
{
    if (own)
        return own;
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->BodyPartsTable() : nullptr;
}

// Without a table the result is an empty list, so callers loop over nothing and fall into their
// own branches for a missing piece.
StationChoices::Rows AllRows(const Framework::DataTable<DRBodyParts>* table)
{
    return table ? table->GetAllDataRows() : StationChoices::Rows{};
}

// The floor of 1 keeps PlayerLevel() - 1 from going negative where CreateCorrectClothes turns it
// into an index. A missing user proxy counts as level 1.
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? std::max(user->Level(), 1) : 1;
}

// Handed to StationChoices as the ownership test. Without an item proxy nothing counts as owned.
bool PlayerOwns(int itemId)
{
    const ItemProxy* items = ProxyManager::ItemProxy();
    return items && items->HasItem(itemId);
}

// Handed to the choice filter as its theme test. Without a contest proxy every theme counts as
// closed.
bool ThemeOpenInContest(int themeId)
{
    const OlymplcProxy* contest = ProxyManager::OlymplcProxy();
    return contest && contest->IsOlympicUnlock(themeId);
}

// The range is half-open: from 5 to 8 plays 5, 6 or 7. An empty or reversed range plays nothing
// and draws no random number.
void PlaySoundFrom(Engine::Random& random, int from, int to)
{
    if (from >= to)
        return;
    // The draw comes before the lookup of the sound service, so the shared random sequence
    // advances the same way whether or not sound is available.
    const int soundId = random.Range(from, to);
    if (Framework::SoundComponent* sound = UIExtension::FindService(GameEntry::Sound))
        SoundExtension::PlaySound(*sound, soundId);
}

// Without a settings service the answer is false, so the guide counts as not shown yet.
bool GuideShown()
{
    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    return settings && settings->GetBool(Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, false);
}

Engine::Vector3 PositionOf(const CameraData& data)
{
    return {data.RelativePosition_x, data.RelativePosition_y, data.RelativePosition_z};
}

Engine::Vector3 AnglesOf(const CameraData& data)
{
    return {data.EularAngle_x, data.EularAngle_y, data.EularAngle_z};
}
}  // namespace

// Fills m_correctClothes with one piece per clothes type, which CreateBodyParts later looks up by
// station type. It clears neither the map nor m_clothesItem: types already in the map are skipped
// as second stations, so a new level needs both reset before this call.
void PlayerManager::CreateCorrectClothes()
{
    if (!m_currentTheme)
    {
        Engine::Log::Error("CreateCorrectClothes: no theme is set; the stations have no correct pieces.");
        return;
    }
    const StationChoices::Rows rows = AllRows(BodyPartsOf(bodyPartsTable));
    const int themeId = m_currentTheme->Id();
    const UserProxy* user = ProxyManager::UserProxy();
    // Zero stands for an unknown theme count; the division below is guarded against it.
    const int themeCount = user && user->AllThemes() ? user->AllThemes()->Count() : 0;
    for (const Engine::Ref<ChangePattern>& station : m_patterns)
    {
        if (!station)
            continue;
        const ClothesType type = station->clothesType;
        // Eyebrow stations have no planned piece. CreateBodyParts draws their choices from the
        // whole eyebrow set, and SparateWaitArray then decides by theme which one is correct.
        if (type == ClothesType::Eyebrow)
            continue;
        if (m_correctClothes.contains(type))
        {
            Engine::Log::Warning(
                fmt::format("CreateCorrectClothes: clothes type {0} has a second station in "
                            "theme {1}; it keeps the first one's piece.",
                            static_cast<int>(type), themeId));
            continue;
        }
        // m_clothesItem is -1 until a station has its piece; stations after that pass the item the
        // first piece belongs to.
        const StationChoices::Rows candidates =
            StationChoices::CorrectCandidates(rows, type, themeId, &PlayerOwns, m_clothesItem);
        const DRBodyParts* piece = nullptr;
        // A single candidate needs no rotation and no random draw, and UsedClothes is not called
        // for it.
        if (candidates.size() == 1)
        {
            piece = candidates.front();
        }
        else if (candidates.size() > 1)
        {
            const int count = static_cast<int>(candidates.size());
            if (m_olympicId <= 0)
            {
                // Each whole pass through the themes wears the next of the owned pieces.
                const int passes = themeCount > 0 ? (PlayerLevel() - 1) / themeCount : 0;
                // With 10 themes and 3 candidates, level 25 gives 24 / 10 = 2 passes and so index
                // 2, while level 31 gives 3 passes, and 3 % 3 wraps back to index 0. With an
                // unknown theme count it is index 0 each time.
                piece = candidates[static_cast<std::size_t>(passes % count)];
                if (UserProxy* proxy = ProxyManager::UserProxy())
                    proxy->UsedClothes(piece->BelongItem);
            }
            else
            {
                // In a contest the piece is drawn at random instead of by level, and UsedClothes
                // is not called.
                piece = candidates[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, count))];
            }
        }
        else
        {
            // With no candidate at all, the theme's first row of this type is used whether or not
            // the player has it, and one of its item is added to the player's items.
            piece = StationChoices::FirstOfTheme(rows, type, themeId);
            if (!piece)
            {
                Engine::Log::Error(
                    fmt::format("CreateCorrectClothes: theme {0} has no body part of clothes type "
                                "{1}; its station has no correct piece.",
                                themeId, static_cast<int>(type)));
                // The type stays out of the map, which CreateBodyParts takes as having no correct
                // piece.
                continue;
            }
            if (ItemProxy* items = ProxyManager::ItemProxy())
                items->AddItem(piece->BelongItem, 1, true);
        }
        // Only the first piece found sets this, so the order of the stations in m_patterns decides
        // which item the later ones are matched with.
        if (m_clothesItem == -1)
            m_clothesItem = piece->BelongItem;
        m_correctClothes[type] = piece;
    }
}

void PlayerManager::OnStationEntered(ChangePattern& station, const std::string& tag)
{
    if (tag == ChangePattern::PlayerTag)
    {
        // This must run before the choices are built. It advances the step that the rival's pick
        // is filed under, and settling the previous station adds exclusions to
        // m_shouldNotExistIds, which CreateBodyParts filters by. Only an ad can hold that settling
        // back.
        NextStep();
        // The choices are built with or without a main form: the rival picks from them.
        CreateBodyParts(station.clothesType);
        if (mainForm)
        {
            mainForm->ShowButtonsWith(m_bodyPartsWaitToChosen);
            if (!GuideShown())
            {
                // The main form closes the guide, resumes the level and sets the flag on the first tap.
                mainForm->ShowGuide();
                PauseGame(true);
            }
            mainForm->HideStarButton();
        }
    }
    else if (tag == ChangePattern::EnemyTag)
    {
        // The rival's trigger builds no choices. The pick uses the lists and the step left by the
        // player's latest trigger, so it relies on the player having entered the station before
        // the pick delay runs out.
        EnemyAutomaticallyChangeClothes();
    }
}

// m_currentStep counts entered stations from 1, while stations are indexed from 0, so the station
// just left is m_currentStep - 2. Entering the third station makes the step 3 and settles through
// index 1; entering the first settles nothing.
void PlayerManager::NextStep()
{
    // The test uses the step before it advances: with m_stepToLookAd at 2 the ad comes on entering
    // the third station. The default INT_MAX keeps it from matching in a normal level.
    if (!m_lookedInterstitialAD && m_stepToLookAd == m_currentStep)
    {
        m_lookedInterstitialAD = true;
        m_GamePause = true;
        // Step and pause must both be set before the ad call, because the callback may run inside
        // it: it reads the step and lifts the pause. A pause set afterwards would stay on.
        m_currentStep = m_stepToLookAd + 1;
        Engine::Ref<PlayerManager> self(this);
        // The same index the normal path would settle: with m_stepToLookAd at 2 the step becomes 3
        // and this is 1. It is fixed here, so a rival pick made at index 2 while the ad runs stays
        // out of this settle.
        const int settled = m_stepToLookAd - 1;
        // The ad manager always calls back (at once when no ad is shown), so the walk resumes.
        CPAdManager::showInterstitialAD(
            AdsTuKey::walk_level_middle_F,
            [self, settled](const std::string&, bool)
            {
                // The scene may be gone by the time the ad ends; the reference then yields null
                // and there is nothing left to resume.
                PlayerManager* manager = self.Get();
                if (!manager)
                    return;
                manager->m_GamePause = false;
                // An ad at the very first station leaves the step at 1, with no earlier station to
                // settle.
                if (manager->m_currentStep > 1)
                    manager->SettleThrough(settled);
            },
            CPAdManager::InterstitialValType::ValTypeUnlimit);
        return;
    }
    ++m_currentStep;
    if (m_currentStep > 1)
        SettleThrough(m_currentStep - 2);
}

// Leaves the offer in m_bodyPartsWaitToChosen and splits it into correct and wrong pieces, which
// the rival's pick reads. Both paths must end with SparateWaitArray, or the rival would choose
// from the previous station's pieces.
void PlayerManager::CreateBodyParts(ClothesType type)
{
    Engine::Random& random = GetWorld().GetRandom();
    const StationChoices::Rows rows = AllRows(BodyPartsOf(bodyPartsTable));
    if (type == ClothesType::Eyebrow)
    {
        m_bodyPartsWaitToChosen.clear();
        StationChoices::Rows eyebrows;
        for (const DRBodyParts* row : rows)
            if (static_cast<ClothesType>(row->BodyPartType) == ClothesType::Eyebrow)
                eyebrows.push_back(row);
        if (eyebrows.size() < 3)
            Engine::Log::Error(
                fmt::format("CreateBodyParts: the body-part table has {0} eyebrow rows, "
                            "fewer than the 3 a station offers.",
                            eyebrows.size()));
        m_bodyPartsWaitToChosen = GetRandomSequenceList(eyebrows, 3, random);
        SparateWaitArray();
        return;
    }

    const auto found = m_correctClothes.find(type);
    const DRBodyParts* correct = found != m_correctClothes.end() ? found->second : nullptr;
    if (!correct)
        Engine::Log::Error(
            fmt::format("CreateBodyParts: clothes type {0} has no correct piece in this level; "
                        "the station offers wrong pieces only.",
                        static_cast<int>(type)));

    ChoiceFilter filter;
    filter.themeId = m_currentTheme ? m_currentTheme->Id() : 0;
    filter.type = type;
    filter.hasPants = std::any_of(m_patterns.begin(), m_patterns.end(),
                                  [](const Engine::Ref<ChangePattern>& p)
                                  { return p && p->clothesType == ClothesType::Pants; });
    // False when the station has no correct piece.
    filter.canWearHat = correct && correct->CanWearHat;
    // The filter only borrows the set, so it sees the exclusions collected from both models'
    // settled picks so far.
    filter.shouldNotExistIds = &m_shouldNotExistIds;
    if (m_currentTheme)
        filter.dontExistTheme = m_currentTheme->DontExistTheme;
    filter.owns = &PlayerOwns;
    filter.themeOpen = &ThemeOpenInContest;

    StationChoices::Rows choices = StationChoices::BuildChoices(correct, rows, filter, random);
    m_bodyPartsWaitToChosen = GetRandomSequenceList(choices, 3, random);
    SparateWaitArray();
}

// Goes by theme alone, not by m_correctClothes. If several choices share the level's theme, as
// eyebrows may, the last becomes m_correctPart and the earlier ones land in neither list, so the
// lists need not add up to the whole offer. Without a theme every choice counts as wrong.
void PlayerManager::SparateWaitArray()
{
    m_errorParts.clear();
    m_correctPart = nullptr;
    const int themeId = m_currentTheme ? m_currentTheme->Id() : 0;
    for (const DRBodyParts* choice : m_bodyPartsWaitToChosen)
    {
        if (m_currentTheme && choice->Theme == themeId)
            m_correctPart = choice;
        else
            m_errorParts.push_back(choice);
    }
}

void PlayerManager::EnemyAutomaticallyChangeClothes()
{
    GetWorld().GetRoutines().StartRoutine(*this, CheckCanChangeEnemyClothes());
}

Engine::Routine PlayerManager::CheckCanChangeEnemyClothes()
{
    // Real time: the pick comes also while the level is paused or slowed.
    co_await Engine::WaitForSecondsRealtime(kEnemyPickDelay);
    // The level may have stopped during the wait; then nothing is picked or recorded.
    if (!m_isGameStart)
        co_return;
    Engine::Random& random = GetWorld().GetRandom();
    // Lists and step are read after the wait, so they are those of the moment of the pick, not of
    // the trigger.
    const int errors = static_cast<int>(m_errorParts.size());
    // The plan holds station indices from 0, hence the minus one: at step 3 it looks for 2.
    // AllCorrect overrides the plan.
    const bool planCorrect = AllCorrect || std::find(m_correctSteps.begin(), m_correctSteps.end(),
                                                     m_currentStep - 1) != m_correctSteps.end();
    const DRBodyParts* pick = nullptr;
    // Three wrong pieces fill the whole offer, so the plan cannot be followed and one of them is
    // drawn at random.
    if (errors == 3)
        pick = m_errorParts[static_cast<std::size_t>(random.Range(0, 3))];
    else if (planCorrect && m_correctPart)
        pick = m_correctPart;
    else if (errors > 0)
        pick = m_errorParts[static_cast<std::size_t>(random.Range(0, errors))];
    else
        pick = m_correctPart;  // only the correct piece is on offer
    if (!pick)
        co_return;
    m_enemySelectingBodyParts = pick;
    // Keyed by station index, so a second pick at the same station replaces the unscored first one
    // instead of adding to it.
    m_enemyUnsettledPicks[m_currentStep - 1] = pick;
    if (Enemy* enemy = m_currentEnemy.Get())
        enemy->Change(*pick, true);
}

// PlayerChangeClothes adds such an offset to the local y of the close-up position, so a lower
// garment gets a lower view. Types without a case keep the position as configured.
float PlayerManager::ChoiceCameraOffset(ClothesType type)
{
    switch (type)
    {
        case ClothesType::Eyebrow:
            return -0.1f;
        case ClothesType::Clothes:
            return -0.3f;
        case ClothesType::Pants:
            return -0.7f;
        case ClothesType::Shoes:
            return -1.0f;
        default:
            return 0.0f;
    }
}

void PlayerManager::PlayerChangeClothes(const DRBodyParts& body, float offset)
{
    // The pick is kept until the station is settled: hold the table's own row, not the caller's.
    const Framework::DataTable<DRBodyParts>* table = BodyPartsOf(bodyPartsTable);
    const DRBodyParts* row = table ? table->GetDataRow(body.Id()) : nullptr;
    if (!row)
    {
        Engine::Log::Error(
            fmt::format("PlayerChangeClothes: body part {0} is not in the BodyParts table; "
                        "the tap is ignored.",
                        body.Id()));
        return;
    }

    // A swing still running from an earlier tap has to stop first, or two sequences would drive
    // the same camera transform.
    if (changingCameraSequence)
        changingCameraSequence->Kill();
    changingCameraSequence.reset();
    const PlayerCameraSetting* setting = CameraSetting();
    // The close-up swings from and back to the side view; the back view has none.
    if (Engine::Camera* camera = mainCamera.Get(); camera && setting && ABTestManager::GetIsSideCamera)
    {
        // The camera is a child of the player's model: its local pose is the offset from it.
        Engine::Transform& t = camera->GetTransform();
        const CameraData& closed = setting->SideCameraClosed;
        const CameraData& side = setting->SideCamera;
        // A Join runs together with the Append before it. Move and turn go in from 0 to 1.0, the
        // view holds until 1.3, and both go back by 2.3.
        changingCameraSequence = Engine::Tweens::Sequence(*this);
        changingCameraSequence
            ->Append(Engine::Tweens::LocalMove(t, PositionOf(closed) + Engine::Vector3{0, offset, 0},
                                               kCloseUpDuration))
            ->Join(Engine::Tweens::LocalRotate(t, AnglesOf(closed), kCloseUpDuration))
            ->AppendInterval(kCloseUpHold)
            ->Append(Engine::Tweens::LocalMove(t, PositionOf(side), kCloseUpDuration)
                         ->SetEase(Engine::Ease::InSine))
            ->Join(Engine::Tweens::LocalRotate(t, AnglesOf(side), kCloseUpDuration)
                       ->SetEase(Engine::Ease::InSine));
    }

    // Nothing is scored here. A further tap before the station is settled replaces the pick, so
    // only the last one counts.
    m_currentSelectingBodyParts = row;
    if (Player* player = m_currentPlayer.Get())
        player->Change(*row, true);
}

// Includes the station the player is at, whereas NextStep stops one short of it: at step 4 this
// settles through index 3, NextStep through index 2.
void PlayerManager::SettleOnePart()
{
    SettleThrough(m_currentStep - 1);
}

// The player's part takes no index because at most one pick of the player's is pending, while the
// rival may have several.
void PlayerManager::SettleThrough(int station)
{
    SettlePlayerPick();
    SettleEnemyPicks(station);
}

void PlayerManager::SettlePlayerPick()
{
    const DRBodyParts* piece = m_currentSelectingBodyParts;
    // Null when the player tapped nothing or the pick is already settled, so a repeated call adds
    // no points.
    if (!piece)
        return;
    if (m_currentTheme)
    {
        const PieceScore score = StationChoices::PlayerScore(*piece, *m_currentTheme);
        // An unscored piece brings no points and no sound, but its exclusions are still added
        // below.
        if (score.scored)
        {
            currentScore += score.points;
            if (score.perfect)
                ++perfectCount;
            PlaySoundFrom(GetWorld().GetRandom(), score.soundFrom, score.soundTo);
            if (mainForm)
            {
                mainForm->ShowAddScoreText(score.points);
                mainForm->SetPlayerPoints(currentScore, kPlayerPointsDelay);
            }
        }
    }
    AddMutuallyExclusiveClothes(*piece);
    // Clearing the pick is what keeps the next settle from scoring it again.
    m_currentSelectingBodyParts = nullptr;
}

// The map is sorted by station, so upper_bound bounds the picks at or before the given one. With
// picks at 1 and 2 and station 1, the first is scored and the second stays for its own settle.
// With none due, the form is left untouched.
void PlayerManager::SettleEnemyPicks(int station)
{
    // The rival's pick stays on its model until its next pick, but each is scored once.
    const auto end = m_enemyUnsettledPicks.upper_bound(station);
    if (end == m_enemyUnsettledPicks.begin())
        return;
    for (auto it = m_enemyUnsettledPicks.begin(); it != end; ++it)
    {
        // The pointer is never null: CheckCanChangeEnemyClothes stores a pick only after testing
        // it.
        const DRBodyParts& piece = *it->second;
        if (m_currentTheme)
        {
            const PieceScore score = StationChoices::EnemyScore(piece, *m_currentTheme);
            if (score.scored)
            {
                currentEnemyScore += score.points;
                if (score.perfect)
                    ++enemyPerfectCount;
            }
        }
        // Both models feed the same set, so the rival's pieces also narrow what later stations
        // offer the player.
        AddMutuallyExclusiveClothes(piece);
    }
    // The picks are removed in one go after the loop, which keeps its iterators valid, and a later
    // settle no longer finds them.
    m_enemyUnsettledPicks.erase(m_enemyUnsettledPicks.begin(), end);
    if (mainForm)
        mainForm->SetEnemyPoints(currentEnemyScore);
}

// Draws the rival's plan for the level. The old plan is cleared first, so every early return
// leaves an empty one, and the rival then takes wrong pieces wherever there are any, unless
// AllCorrect is set.
void PlayerManager::DoDecision()
{
    m_correctSteps.clear();
    const Framework::DataTable<DRAIDecision>* table = decisionTable;
    if (!table)
        if (auto* tables = UIExtension::FindService(GameEntry::DataTable))
            table = tables->GetDataTable<DRAIDecision>();
    if (!table)
    {
        Engine::Log::Error(
            "DoDecision: the AIDecision table is not loaded; the rival has no correct stations.");
        return;
    }
    const DRAIDecision* row = StationChoices::DecisionRow(table->GetAllDataRows(), PlayerLevel());
    if (!row)
        return;
    // The number of stations is an input to the draw, so m_patterns must be filled before this
    // runs.
    m_correctSteps =
        StationChoices::DrawCorrectSteps(*row, static_cast<int>(m_patterns.size()), GetWorld().GetRandom());
}

void PlayerManager::AddMutuallyExclusiveClothes(const DRBodyParts& piece)
{
    StationChoices::AddMutuallyExclusive(piece, m_shouldNotExistIds);
}

// A membership test that hands back the value: with types {2, 5}, type 5 gives 5 and type 3 gives
// -1.
int PlayerManager::GetPatternByType(int type, const std::vector<int>& types)
{
    return std::find(types.begin(), types.end(), type) != types.end() ? type : -1;
}

int PlayerManager::CorrectStationCount(const DRAIDecision& row, int a)
{
    return StationChoices::CorrectStationCount(row, a);
}

// Adds points outside the settling of a station: perfectCount stays as it is, and the form gets
// the new total with no delay.
void PlayerManager::AddPlayerScore(int score)
{
    currentScore += score;
    if (mainForm)
        mainForm->SetPlayerPoints(currentScore, 0);
}

int PlayerManager::Rate() const
{
    // Integer division gives one step per ten points: 0 to 9 is 1, 47 is 5, and 90 or more is 10.
    // Doubling comes after the clamp, so the result can reach 20.
    const int rate = std::clamp(currentScore / 10 + 1, 1, 10);
    return m_IsDoubleHeart ? rate * 2 : rate;
}

}  // namespace Mirova

// PlayerManager: the level controller of the catwalk scene. It builds a level from the tables
// (theme, models, runway, stations, final stage, camera, the rival's plan), moves both models
// every physics step, runs the choices at the stations and their scoring, and the level end with
// the referees, the attack show and the switch to the next level.
// The set-up and movement live in PlayerManager.cpp, the choices, the rival and the scoring in
// PlayerManagerChoices.cpp, the level end and progression in PlayerManagerLevelEnd.cpp.
// Scene references are template fields (see VisitFields); the logic never assigns them.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/TweenSequence.h"
// The table's row constraint needs complete row types: neither can be forward-declared.
#include "data/rows/DRAIDecision.h"
#include "data/rows/DRBodyParts.h"
#include "platform/framework/DataTable.h"
#include "shell/Enums.h"

namespace Engine
{
class Camera;
class MeshRenderer;
class Random;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class ChangePattern;
class DRAIDecision;
class DRBodyParts;
class DRGameProp;
class DRTheme;
class DRThemeNames;
class Enemy;
class GuiForm;
class MainFormView;
class Player;
class TotalSigns;
struct PlayerCameraSetting;

// The referees' points of one level end and the scores they lead to.
struct RefereeOutcome
{
    std::array<int, 3> playerRefPoints{};
    std::array<int, 3> enemyRefPoints{};
    int playerScore = 0;
    int enemyScore = 0;
    bool win = false;
};

class PlayerManager final : public Engine::Component
{
    MIROVA_COMPONENT(PlayerManager)

public:
    static constexpr float BOX_COLLIDER_LENGTH = 0.33f;
    static constexpr float LAST_STAGE_RADIUS_LENGTH = 1.0f;
    static constexpr int BasePieceTop = 258;
    static constexpr int BasePiecePants = 333;
    static constexpr int PlayerModelAssetId = 20001;
    static constexpr int EnemyModelAssetId = 20002;
    static constexpr const char* CameraSettingPath = "Assets/PlayerCameraSetting";

    PlayerManager();
    ~PlayerManager() override;

    void VisitFields(Engine::FieldVisitor& v) override;

    // The controller of the current catwalk scene, or null.
    static PlayerManager* Instance() { return s_Instance.Get(); }
    static void ClearInstance() { s_Instance.Reset(); }

    // The main form: the catwalk procedure hands over the form that opened (it is used when it
    // implements MainFormView); SetMainform takes the view directly (tests, the bot).
    void SetMainForm(GuiForm* form);
    void SetMainform(MainFormView* view) { mainForm = view; }
    MainFormView* MainForm() const { return mainForm; }

    // Set-up steps, always in this order (start-up and SwitchLevel) --------------------------
    void InitData();
    void InitTheme(int defaultThemeid);
    void InitPlayer();
    void InitEnemy();
    void InitPath();
    void InitCameraData();
    void DisableAllEffect();
    void PlayThemeEffect();
    void SetEnviromentColor();
    void InitADopportunity();
    // All the steps above but InitADopportunity (InitPath ends with it), in their order.
    void RunSetupSteps(int themeId);

    void StartGame(float speed);
    void PauseGame(bool pause);

    // Choices, rival and scoring ----------------------------------------------------------
    void CreateCorrectClothes();
    void NextStep();
    void CreateBodyParts(ClothesType type);
    void SparateWaitArray();
    void EnemyAutomaticallyChangeClothes();
    void PlayerChangeClothes(const DRBodyParts& body, float offset);
    // The camera offset of the choice button for a clothes type (-0.1 eyebrow, -0.3 top, ...).
    static float ChoiceCameraOffset(ClothesType type);
    void SettleOnePart();
    void DoDecision();
    void AddMutuallyExclusiveClothes(const DRBodyParts& piece);
    static int GetPatternByType(int type, const std::vector<int>& types);
    // How many stations the rival gets right for the draw a in [1, 101): the smallest j in 1..3
    // whose first j chances add up to a or more; 1 when all three stay below a.
    static int CorrectStationCount(const DRAIDecision& row, int a);
    // The referee rules of the level end over the scores before it (random draws from `random`).
    static RefereeOutcome ScoreReferees(int perfectCount, int enemyPerfectCount, int score, int enemyScore,
                                        Engine::Random& random);
    void AddPlayerScore(int score);
    // Called by a station's trigger: "Player" → NextStep + choices, "Enemy" → the rival's pick.
    void OnStationEntered(ChangePattern& station, const std::string& tag);

    // Level end and progression ------------------------------------------------------------
    void LevelEnd();
    void SelectGameProp(const DRGameProp& prop);
    void LevelSuccess(const DRGameProp& gameProp, bool win);
    void SkipToNextLevel(bool timeOver);
    void SwitchLevel(bool newLevel, int themeId);
    void SwitchOlympic(int olyId, int themeId);
    void UnlockInitialClothes();

    // Read-only state -------------------------------------------------------------------------
    Player* currentPlayer() const;
    Enemy* currentEnemy() const;
    bool isGameStart() const { return m_isGameStart; }
    bool GamePause() const { return m_GamePause; }
    const std::vector<const DRBodyParts*>& bodyPartsWaitToChosen() const { return m_bodyPartsWaitToChosen; }
    int currentStep() const { return m_currentStep; }
    int OlympicId() const { return m_olympicId; }
    bool IsDoubleHeart() const { return m_IsDoubleHeart; }
    void SetIsDoubleHeart(bool value) { m_IsDoubleHeart = value; }
    int CurrentScore() const { return currentScore; }
    int CurrentEnemyScore() const { return currentEnemyScore; }
    int PerfectCount() const { return perfectCount; }
    int EnemyPerfectCount() const { return enemyPerfectCount; }
    // clamp(score / 10 + 1, 1, 10), doubled with IsDoubleHeart.
    int Rate() const;
    const DRTheme* currentTheme() const { return m_currentTheme; }
    const DRThemeNames* themeName() const { return m_themeName; }
    const std::vector<Engine::Ref<ChangePattern>>& patterns() const { return m_patterns; }
    const DRBodyParts* correctPart() const { return m_correctPart; }
    const std::vector<const DRBodyParts*>& errorParts() const { return m_errorParts; }
    const std::vector<int>& correctSteps() const { return m_correctSteps; }
    const std::map<ClothesType, const DRBodyParts*>& correctClothes() const { return m_correctClothes; }
    const std::set<int>& shouldNotExistIds() const { return m_shouldNotExistIds; }
    int clothesItem() const { return m_clothesItem; }
    const DRBodyParts* currentSelectingBodyParts() const { return m_currentSelectingBodyParts; }
    const DRBodyParts* enemySelectingBodyParts() const { return m_enemySelectingBodyParts; }
    bool isWin() const { return m_isWin; }
    int failTimes() const { return m_failTimes; }
    float Speed() const { return m_speed; }
    int stepToLookAd() const { return m_stepToLookAd; }
    bool lookedInterstitialAD() const { return m_lookedInterstitialAD; }
    // The referees' points of the last level end (three each), empty before one.
    const std::vector<int>& PlayerRefPoints() const { return m_playerRefPoints; }
    const std::vector<int>& EnemyRefPoints() const { return m_enemyRefPoints; }
    const PlayerCameraSetting* CameraSetting() const { return m_cameraSetting.get(); }

    // Scene references (template fields) ----------------------------------------------------
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> frontCamera;
    Engine::Ref<Engine::SceneObject> playerStartPoint;
    Engine::Ref<Engine::SceneObject> enemyStartPoint;
    Engine::Ref<Engine::SceneObject> roadStartPoint;
    Engine::Ref<Engine::SceneObject> lastStage;
    std::vector<Engine::Ref<ChangePattern>> patternsPref;
    Engine::Ref<Engine::SceneObject> patternsRoot;
    Engine::Ref<Engine::SceneObject> road;
    Engine::Ref<Engine::SceneObject> playerRoot;
    std::vector<Engine::Ref<Engine::SceneObject>> SceneEffects;
    Engine::Ref<Engine::MeshRenderer> groundRenderer;
    Engine::Ref<Engine::MeshRenderer> backRenderer;
    Engine::Ref<TotalSigns> totalSigns;
    bool AllCorrect = false;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // PlayerManager.cpp
    void UpdateProgress();
    void PutOnInitialPieces(class CharacterBase& model, bool remember);
    // PlayerManagerChoices.cpp
    Engine::Routine CheckCanChangeEnemyClothes();
    // Settles the stations up to `station` (an index): the player's pick, and every rival pick
    // of those stations not scored yet.
    void SettleThrough(int station);
    void SettlePlayerPick();
    void SettleEnemyPicks(int station);
    // PlayerManagerLevelEnd.cpp
    void PresentEnemy(float enemyZ);
    void PresentPlayer(float playerZ);
    void DetachCameras();

    inline static Engine::Ref<PlayerManager> s_Instance;

    MainFormView* mainForm = nullptr;
    const Framework::DataTable<DRAIDecision>* decisionTable = nullptr;
    const Framework::DataTable<DRBodyParts>* bodyPartsTable = nullptr;
    std::unique_ptr<PlayerCameraSetting> m_cameraSetting;

    const DRTheme* m_currentTheme = nullptr;
    const DRThemeNames* m_themeName = nullptr;
    Engine::Ref<Player> m_currentPlayer;
    Engine::Ref<Enemy> m_currentEnemy;
    std::vector<Engine::Ref<ChangePattern>> m_patterns;
    Engine::Ref<Engine::SceneObject> lroad;
    Engine::Ref<Engine::SceneObject> rroad;

    int m_currentStep = 0;
    int currentScore = 0;
    int currentEnemyScore = 0;
    int perfectCount = 0;
    int enemyPerfectCount = 0;
    bool m_isGameStart = false;
    bool m_GamePause = false;
    std::vector<const DRBodyParts*> m_bodyPartsWaitToChosen;
    const DRBodyParts* m_correctPart = nullptr;
    std::vector<const DRBodyParts*> m_errorParts;
    std::vector<int> m_correctSteps;
    std::map<ClothesType, const DRBodyParts*> m_correctClothes;
    std::set<int> m_shouldNotExistIds;
    int m_clothesItem = -1;
    const DRBodyParts* m_currentSelectingBodyParts = nullptr;
    const DRBodyParts* m_enemySelectingBodyParts = nullptr;
    // The rival's picks not scored yet, by the index of the station they were made at. A pick
    // waits here for its own station's settle, so an ad that holds a settle back past the next
    // pick neither loses one station's pick nor scores the next one twice.
    std::map<int, const DRBodyParts*> m_enemyUnsettledPicks;
    int m_olympicId = -1;
    bool m_IsDoubleHeart = false;
    bool m_lookedInterstitialAD = false;
    int m_stepToLookAd = INT_MAX;
    bool m_isWin = false;
    int m_failTimes = 0;
    std::optional<Engine::TimerId> danceTimer;
    float m_speed = 1.0f;
    int EnvSoundSerialId = -1;
    Engine::TweenSequenceHandle changingCameraSequence;
    std::vector<int> m_playerRefPoints;  // empty before the first level end
    std::vector<int> m_enemyRefPoints;

    // level-end: the end show's result, the pending skip-button timer, and whether the level's
    // result (LevelSuccess) has already been settled since the last level end or rebuild.
    bool m_endShowWin = false;
    std::optional<Engine::TimerId> m_skipButtonTimer;
    bool m_levelSettled = false;

    // level-setup: the front camera's pose relative to the player's start point as laid out in
    // the scene, taken once, so that every new player model gets the same front view.
    void LoadCameraSetting();
    void AttachCameras(Engine::SceneObject& model);
    std::optional<Engine::Vector3> m_frontCameraOffset;
    Engine::Quaternion m_frontCameraRotation;
};

}  // namespace Mirova

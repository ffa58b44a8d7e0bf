// The level's set-up (theme, models, runway, stations, camera, effects, colours), its start and
// the per-step movement and progress.
#include "gameplay/PlayerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ads/ABTestManager.h"
#include "data/rows/DRAIDecision.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/Enemy.h"
#include "gameplay/MainFormView.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCameraSetting.h"
#include "gameplay/ThemeRotation.h"
#include "gameplay/TotalSigns.h"
#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/SoundComponent.h"
#include "resources/SoundExtension.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/AttributeProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/GuiForm.h"
#include "ui/UIExtension.h"
#include "util/TransformUtility.h"

namespace Mirova
{

namespace
{

// The built-in resource the camera views are read from ("Assets/PlayerCameraSetting").
constexpr const char* kCameraSettingResource = "PlayerCameraSetting";
constexpr float kLaneScaleX = 0.8f;
// Length of a runway segment along z before stretching; InitPath scales the segments so that they
// cover the runway exactly.
constexpr float kSegmentLength = 10.0f;
// Gap between the runway's start and the first station; it is also counted in the runway's length.
constexpr float kFirstStationOffset = 3.0f;
// Distance from the runway's end to the final stage.
constexpr float kLastStageOffset = 2.8f;
// Below this player level InitADopportunity plans no interstitial.
constexpr int kFirstInterstitialLevel = 3;
// The runway segment every theme shares when the road-type switch answers SeqOneNoRoad.
constexpr int kSharedRoadAsset = 21999;

// The surface colours tint the ground and the back renderer, and the sky colours fill the main
// camera's background; SetEnviromentColor picks the dark or the day pair.
const Engine::Color kDarkSurface{0.2914293f, 0.43f, 0.5566037f, 1};
const Engine::Color kDarkSky{0.1617124f, 0.3369733f, 0.4339623f, 1};
const Engine::Color kDaySurface{0.5279903f, 0.761822f, 0.990566f, 1};
const Engine::Color kDaySky{0.3726415f, 0.7766753f, 1.0f, 1};

Engine::Vector3 RelativePosition(const CameraData& view)
{
    return {view.RelativePosition_x, view.RelativePosition_y, view.RelativePosition_z};
}

Engine::Vector3 Angles(const CameraData& view)
{
    return {view.EularAngle_x, view.EularAngle_y, view.EularAngle_z};
}

// Never below 1, so callers have a usable level even without a registered user proxy.
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return std::max(1, user ? user->Level() : 1);
}

bool IsNightTheme(int themeId)
{
    return themeId == 9 || themeId == 13;
}

// Colours the shared materials, so whatever else uses one of them changes too. The colour stays
// until the next call, which is why SetEnviromentColor sets the day colours explicitly as well.
void Tint(Engine::MeshRenderer* renderer, Engine::Color color)
{
    if (!renderer)
        return;
    for (const auto& material : renderer->GetSharedMaterials())
        if (material)
            material->SetColor(color);
}

}  // namespace

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

void PlayerManager::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("mainCamera", mainCamera);
    v.Field("frontCamera", frontCamera);
    v.Field("playerStartPoint", playerStartPoint);
    v.Field("enemyStartPoint", enemyStartPoint);
    v.Field("roadStartPoint", roadStartPoint);
    v.Field("lastStage", lastStage);
    v.Field("patternsPref", patternsPref);
    v.Field("patternsRoot", patternsRoot);
    v.Field("road", road);
    v.Field("playerRoot", playerRoot);
    v.Field("SceneEffects", SceneEffects);
    v.Field("groundRenderer", groundRenderer);
    v.Field("backRenderer", backRenderer);
    v.Field("totalSigns", totalSigns);
    v.Field("AllCorrect", AllCorrect);
}

void PlayerManager::SetMainForm(GuiForm* form)
{
    // A form that does not implement MainFormView, or a null one, leaves mainForm null, and the
    // code here that talks to the form tests for that.
    mainForm = dynamic_cast<MainFormView*>(form);
}

// Start-up: the scene references are resolved before Awake, so the whole first level is built
// here, as soon as the catwalk scene's controller exists.
void PlayerManager::Awake()
{
    if (auto* tables = UIExtension::FindService(GameEntry::DataTable))
        decisionTable = tables->GetDataTable<DRAIDecision>();
    // The user proxy's table is preferred; the data-table service is asked only when the proxy is
    // absent or has none.
    if (const UserProxy* user = ProxyManager::UserProxy())
        bodyPartsTable = user->BodyPartsTable();
    if (!bodyPartsTable)
        if (auto* tables = UIExtension::FindService(GameEntry::DataTable))
            bodyPartsTable = tables->GetDataTable<DRBodyParts>();
    m_bodyPartsWaitToChosen.clear();

    UnlockInitialClothes();
    LoadCameraSetting();

    // An id below 1 lets InitTheme choose the theme from the player's level.
    RunSetupSteps(-1);

    s_Instance.Reset(this);
    TransformUtility::SetScenceCamera(mainCamera.Get());
}

void PlayerManager::Start() {}

void PlayerManager::OnDestroy()
{
    // Clears the shared instance and the scene camera only where they still point at this object,
    // so another controller that has already taken them over keeps its registration.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
    if (TransformUtility::GetScenceCamera() == mainCamera.Get())
        TransformUtility::SetScenceCamera(nullptr);
}

void PlayerManager::LoadCameraSetting()
{
    std::string error;
    std::optional<PlayerCameraSetting> setting;
    if (auto asset =
            Engine::BuiltinResources::Load<Engine::TextAsset>(kCameraSettingResource, "json", &error))
        setting = PlayerCameraSetting::Parse(asset->GetText(), error);
    if (!setting)
    {
        Engine::Log::Error(
            fmt::format("PlayerManager: the camera views '{0}' did not load ({1}); the camera "
                        "stays at the models.",
                        CameraSettingPath, error));
        // Zero offsets and angles stand in for the failed asset, so m_cameraSetting is still set
        // and the camera moves go to the model's own position.
        setting.emplace();
    }
    m_cameraSetting = std::make_unique<PlayerCameraSetting>(*setting);
}

// Set-up steps ---------------------------------------------------------------------------

void PlayerManager::InitData()
{
    // Resets what belongs to a single level. The current theme is left alone, which lets InitTheme
    // fall back to the previous one when its lookup fails.
    m_currentStep = 0;
    currentScore = 0;
    currentEnemyScore = 0;
    perfectCount = 0;
    enemyPerfectCount = 0;
    m_isWin = false;
    m_GamePause = false;
    m_lookedInterstitialAD = false;
    m_clothesItem = -1;
    // INT_MAX means no station is due for the advertisement; InitADopportunity sets the real value
    // once the stations are counted.
    m_stepToLookAd = INT_MAX;
    m_olympicId = -1;
    m_shouldNotExistIds = {};
    m_correctClothes.clear();
    // The last station's offer and both picks belong to the level that ended: left in place, a
    // tap on an old piece would be scored at the next level's second station.
    m_bodyPartsWaitToChosen.clear();
    m_correctPart = nullptr;
    m_errorParts.clear();
    m_currentSelectingBodyParts = nullptr;
    m_enemySelectingBodyParts = nullptr;
    m_enemyUnsettledPicks.clear();
}

void PlayerManager::InitTheme(int defaultThemeid)
{
    const int level = PlayerLevel();
    const DRTheme* theme = nullptr;
    // Ids below 1 mean the rotation decides from the level; other ids are looked up in the theme
    // table. A missing service, table or row leaves the theme null and leads to the error below.
    if (defaultThemeid < 1)
        theme = ThemeRotation::GetTheme(level);
    else if (auto* tables = UIExtension::FindService(GameEntry::DataTable))
        if (auto* themes = tables->GetDataTable<DRTheme>())
            theme = themes->GetDataRow(defaultThemeid);
    if (!theme)
    {
        Engine::Log::Error(
            fmt::format("PlayerManager.InitTheme: no theme for level {0} (theme id {1}); the "
                        "level keeps its previous theme.",
                        level, defaultThemeid));
        return;
    }
    m_currentTheme = theme;

    if (auto* sound = UIExtension::FindService(GameEntry::Sound))
    {
        SoundExtension::PlayMusic(*sound, theme->MusicId);
        // EnvSoundSerialId holds the playing ambient sound, or -1 for none. The old one is stopped
        // before the new one starts, since overwriting the serial first would lose the means to
        // stop it.
        if (EnvSoundSerialId >= 0)
        {
            sound->StopSound(EnvSoundSerialId);
            EnvSoundSerialId = -1;
        }
        // A theme with EnvSoundId -1 has no ambient sound. A sound that does not start is stored
        // as -1 too.
        if (theme->EnvSoundId != -1)
            EnvSoundSerialId = SoundExtension::PlaySound(*sound, theme->EnvSoundId).value_or(-1);
    }

    m_themeName = ThemeRotation::GetThemeName(*theme, level);
}

void PlayerManager::InitPlayer()
{
    if (Player* old = m_currentPlayer.Get())
    {
        // The cameras ride on the model; they must not go down with it.
        for (Engine::Component* camera : {static_cast<Engine::Component*>(mainCamera.Get()),
                                          static_cast<Engine::Component*>(frontCamera.Get())})
            if (camera && camera->GetSceneObject().IsChildOf(old->GetSceneObject()))
                camera->GetSceneObject().SetParent(&GetSceneObject(), true);
        GetWorld().Destroy(&old->GetSceneObject());
    }
    // Dropped before the checks below, so an early return leaves no reference to the destroyed
    // model.
    m_currentPlayer.Reset();
    if (!playerRoot)
    {
        Engine::Log::Error("PlayerManager.InitPlayer: the scene has no playerRoot; no player model.");
        return;
    }
    Engine::SceneObject* model = UIExtension::InstantiateSync(PlayerModelAssetId, *playerRoot);
    Player* player = model ? model->GetComponent<Player>() : nullptr;
    if (!player)
    {
        Engine::Log::Error(
            fmt::format("PlayerManager.InitPlayer: asset {0} is not a player model.", PlayerModelAssetId));
        // An asset that was created but has no Player component is removed again instead of
        // staying in the scene.
        if (model)
            GetWorld().Destroy(model);
        return;
    }
    // The model must stand at its start point before AttachCameras runs, because the front camera
    // is placed relative to the model's position.
    if (playerStartPoint)
        model->GetTransform().SetPosition(playerStartPoint->GetTransform().GetPosition());
    player->ChangeState(PlayerMotion::idle);
    m_currentPlayer.Reset(player);
    AttachCameras(*model);
    PutOnInitialPieces(*player, true);
}

void PlayerManager::AttachCameras(Engine::SceneObject& model)
{
    // The main camera is only reparented here; InitCameraData gives it its view later in the
    // set-up.
    if (mainCamera)
        mainCamera->GetSceneObject().SetParent(&model, true);
    if (Engine::Camera* front = frontCamera.Get())
    {
        Engine::Transform& t = front->GetTransform();
        // Taken from the layout the first time: the front view is the same for every model.
        if (!m_frontCameraOffset)
        {
            // The offset is measured once and then reused. With the start point at z 2 and the
            // camera at z 7 it is 5, so a later model standing at z 2 gets the camera at z 7
            // again, wherever the previous level left it.
            const Engine::Vector3 start = playerStartPoint ? playerStartPoint->GetTransform().GetPosition()
                                                           : model.GetTransform().GetPosition();
            m_frontCameraOffset = t.GetPosition() - start;
            m_frontCameraRotation = t.GetRotation();
        }
        front->GetSceneObject().SetParent(&model, true);
        t.SetPosition(model.GetTransform().GetPosition() + *m_frontCameraOffset);
        t.SetRotation(m_frontCameraRotation);
    }
}

void PlayerManager::InitEnemy()
{
    // No camera is attached to the rival, so its object can be destroyed without moving anything
    // off it first.
    if (Enemy* old = m_currentEnemy.Get())
        GetWorld().Destroy(&old->GetSceneObject());
    m_currentEnemy.Reset();
    if (!playerRoot)
    {
        Engine::Log::Error("PlayerManager.InitEnemy: the scene has no playerRoot; no rival model.");
        return;
    }
    Engine::SceneObject* model = UIExtension::InstantiateSync(EnemyModelAssetId, *playerRoot);
    Enemy* enemy = model ? model->GetComponent<Enemy>() : nullptr;
    if (!enemy)
    {
        Engine::Log::Error(
            fmt::format("PlayerManager.InitEnemy: asset {0} is not a rival model.", EnemyModelAssetId));
        if (model)
            GetWorld().Destroy(model);
        return;
    }
    if (enemyStartPoint)
        model->GetTransform().SetPosition(enemyStartPoint->GetTransform().GetPosition());
    enemy->ChangeState(PlayerMotion::idle);
    m_currentEnemy.Reset(enemy);
    // The rival's initial pieces are not remembered, so they do not limit what the stations offer.
    PutOnInitialPieces(*enemy, false);
}

// The base top and trousers, then the theme's initial pieces up to the first -1. The player's
// initial pieces (`remember`) are never offered at a station.
void PlayerManager::PutOnInitialPieces(CharacterBase& model, bool remember)
{
    if (!bodyPartsTable)
    {
        Engine::Log::Error("PlayerManager: no body-part table; the models stay undressed.");
        return;
    }
    auto putOn = [&](int id, bool initial)
    {
        const DRBodyParts* row = bodyPartsTable->GetDataRow(id);
        if (!row)
        {
            Engine::Log::Error(
                fmt::format("PlayerManager: body-part row {0} is missing; it is not put on.", id));
            // A missing row skips that piece only; the remaining ones are still put on.
            return;
        }
        model.Change(*row, false);
        if (initial && remember)
            AddMutuallyExclusiveClothes(*row);
    };
    // The base pieces pass false for `initial`, so they are not registered as exclusive clothes
    // even for the player.
    putOn(BasePieceTop, false);
    putOn(BasePiecePants, false);
    if (!m_currentTheme)
        return;
    for (int id : m_currentTheme->InitialClothes)
    {
        // The list ends at the first -1: {12, 15, -1, 20} puts on 12 and 15 and never reaches 20.
        if (id == -1)
            break;
        putOn(id, true);
    }
}

void PlayerManager::InitPath()
{
    // Leftovers of a previous layout (SwitchLevel destroys them first; this keeps a second call safe).
    for (const auto& station : m_patterns)
        if (station)
            GetWorld().Destroy(&station->GetSceneObject());
    m_patterns.clear();
    for (auto* lane : {lroad.Get(), rroad.Get()})
        if (lane)
            GetWorld().Destroy(lane);
    lroad.Reset();
    rroad.Reset();

    if (m_currentTheme && bodyPartsTable)
    {
        const int themeId = m_currentTheme->Id();
        // Clothes types that have something to offer in this theme. Eyebrow rows count whatever
        // their theme; other types need a row of the current one.
        std::set<int> typesWithRows;
        for (const DRBodyParts* row : bodyPartsTable->GetAllDataRows())
            if (row->BodyPartType == static_cast<int>(ClothesType::Eyebrow) || row->Theme == themeId)
                typesWithRows.insert(row->BodyPartType);
        // Types that have both a station template and a row to offer; GetPatternByType is given
        // this list to decide whether a type in the sequence can be used.
        std::vector<int> available;
        for (const auto& pattern : patternsPref)
            if (pattern && typesWithRows.count(static_cast<int>(pattern->clothesType)))
                available.push_back(static_cast<int>(pattern->clothesType));

        // The theme's sequence sets the order of the stations along the runway. A type listed
        // twice gets separate copies, and each template of a matching type adds its own station.
        for (int type : m_currentTheme->PartSeqs)
        {
            if (GetPatternByType(type, available) == -1)
                continue;
            for (const auto& pattern : patternsPref)
            {
                if (!pattern || static_cast<int>(pattern->clothesType) != type)
                    continue;
                Engine::SceneObject* copy =
                    GetWorld().Instantiate(pattern->GetSceneObject(), patternsRoot.Get());
                if (!copy)
                    continue;
                // Activated explicitly, so a template kept inactive in the scene still gives an
                // active station.
                copy->SetActive(true);
                if (auto* station = copy->GetComponent<ChangePattern>())
                    m_patterns.emplace_back(station);
            }
        }
    }
    else
        Engine::Log::Error(
            "PlayerManager.InitPath: no theme or body-part table; the runway has no stations.");

    const auto* config = UIExtension::FindService(GameEntry::Config);
    const float A = config ? config->GetFloat(Constant::Config::DefaultSinglePartLength,
                                              Constant::Config::DefaultSinglePartLengthWhenAbsent)
                           : Constant::Config::DefaultSinglePartLengthWhenAbsent;
    const int N = static_cast<int>(m_patterns.size());
    // R is the runway's length: with a part length of 10 and 4 stations it is 10 * 4 + 3 = 43.
    const float R = A * static_cast<float>(N) + kFirstStationOffset;
    const float startZ = roadStartPoint ? roadStartPoint->GetTransform().GetPosition().z : 0.0f;

    if (road)
    {
        lroad.Reset(GetWorld().CreateObject("lRoad", road.Get()));
        rroad.Reset(GetWorld().CreateObject("rRoad", road.Get()));
        // The whole part of the length decides how many segments are laid. Below 10 there would be
        // none, and the check below also keeps the stretch factor from dividing by zero.
        const int C = static_cast<int>(R);
        std::shared_ptr<Engine::ObjectTemplateAsset> segment;
        if (C >= 10 && m_currentTheme)
        {
            const int segmentAsset =
                ABTestManager::GetClotherRoadType == ABTestManager::CLOTHES_ROAD_TYPE::SeqOneNoRoad
                    ? kSharedRoadAsset
                    : m_currentTheme->RoadAssetsId;
            segment = UIExtension::LoadAssetSync<Engine::ObjectTemplateAsset>(segmentAsset);
            if (!segment)
                Engine::Log::Error(
                    fmt::format("PlayerManager.InitPath: runway segment {0} did not load; no "
                                "segments are laid.",
                                segmentAsset));
        }
        if (segment)
        {
            const int K = C / 10;
            // K segments are stretched to fill R exactly. For R = 43, K is 4 and D is 43 / 40 =
            // 1.075, so the pieces start at 0, 10.75, 21.5 and 32.25 and the last one ends at 43.
            const float D = R / (static_cast<float>(K) * kSegmentLength);
            const float xLeft = playerStartPoint ? playerStartPoint->GetTransform().GetPosition().x : 0.0f;
            const float xRight = enemyStartPoint ? enemyStartPoint->GetTransform().GetPosition().x : 0.0f;
            // Both lanes get the same segments, each at the x of the model that walks on it.
            for (int i = 0; i < K; ++i)
                for (auto [lane, x] : {std::pair{lroad.Get(), xLeft}, std::pair{rroad.Get(), xRight}})
                    if (Engine::SceneObject* piece =
                            GetWorld().Instantiate(segment->GetJson(), lane, segment->GetName()))
                    {
                        piece->GetTransform().SetLocalScale({kLaneScaleX, 1, D});
                        piece->GetTransform().SetLocalPosition(
                            {x, 0, D * static_cast<float>(i) * kSegmentLength});
                    }
        }
    }
    else
        Engine::Log::Error("PlayerManager.InitPath: the scene has no road; no lanes are laid.");

    // With a part length of 10, the stations stand 3, 13, 23 and 33 beyond the road's start.
    // UpdateProgress relies on m_patterns being in this walking order.
    for (int i = 0; i < N; ++i)
        m_patterns[i]->GetTransform().SetPosition(
            {0, 0, A * static_cast<float>(i) + kFirstStationOffset + startZ});
    if (lastStage)
    {
        Engine::Transform& stage = lastStage->GetTransform();
        // The stage keeps its height and moves to x 0; for R = 43 it stands 45.8 beyond the road's
        // start.
        stage.SetPosition({0, stage.GetPosition().y, R + kLastStageOffset + startZ});
    }

    // Runs after the stations are built, because the advertisement's step depends on how many
    // there are.
    InitADopportunity();
    DoDecision();
}

void PlayerManager::InitCameraData()
{
    // Needs the model InitPlayer made. Without it, the camera or the settings, the camera stays
    // where it is.
    if (!mainCamera || !m_currentPlayer || !m_cameraSetting)
        return;
    const CameraData& view = m_cameraSetting->FrontCamera;
    Engine::Transform& camera = mainCamera->GetTransform();
    camera.SetPosition(m_currentPlayer->GetTransform().GetPosition() + RelativePosition(view));
    camera.SetLocalEulerAngles(Angles(view));
}

void PlayerManager::DisableAllEffect()
{
    for (const auto& effect : SceneEffects)
        if (effect)
            effect->SetActive(false);
}

void PlayerManager::PlayThemeEffect()
{
    if (!m_currentTheme)
        return;
    // Theme ids start at 1 and the effects at 0, so theme 9 uses SceneEffects[8]. A theme without
    // an entry, or with an empty one, plays nothing.
    const int index = m_currentTheme->Id() - 1;
    if (index < 0 || index >= static_cast<int>(SceneEffects.size()) || !SceneEffects[index])
        return;
    Engine::SceneObject& effect = *SceneEffects[index];
    effect.SetActive(true);
    std::vector<Engine::ParticleSystem*> systems;
    effect.GetComponentsInChildren(systems, true);
    for (Engine::ParticleSystem* system : systems)
        system->Play(false);
}

void PlayerManager::RunSetupSteps(int themeId)
{
    // The order matters: the models and the path read the theme, the camera view needs the
    // player's model, and the old effects must be off before the theme's own is turned on.
    // InitData goes first so that later steps do not have their results wiped.
    InitData();
    InitTheme(themeId);
    InitPlayer();
    InitEnemy();
    InitPath();
    InitCameraData();
    DisableAllEffect();
    PlayThemeEffect();
    SetEnviromentColor();
}

void PlayerManager::SetEnviromentColor()
{
    // Without a theme the day colours apply.
    const bool night = m_currentTheme && IsNightTheme(m_currentTheme->Id());
    Tint(groundRenderer.Get(), night ? kDarkSurface : kDaySurface);
    Tint(backRenderer.Get(), night ? kDarkSurface : kDaySurface);
    if (mainCamera)
        mainCamera->backgroundColor = night ? kDarkSky : kDaySky;
}

void PlayerManager::InitADopportunity()
{
    using Shorten = ABTestManager::ShortenIntersitiType;
    const Shorten shorten = ABTestManager::ShortenInter;
    const bool fewStations = m_patterns.size() < 4;
    if (PlayerLevel() < kFirstInterstitialLevel || shorten == Shorten::Experiment1 ||
        (shorten == Shorten::Experiment2 && fewStations))
    {
        // Marking the advertisement as already seen, with a step of INT_MAX, leaves none due in
        // this level.
        m_lookedInterstitialAD = true;
        m_stepToLookAd = INT_MAX;
        return;
    }
    m_lookedInterstitialAD = false;
    // From level 3 on, and outside Experiment1, five stations give step 3, or step 2 under
    // Experiment2. Three stations give step 2, except under Experiment2, which has already
    // returned above.
    m_stepToLookAd = shorten == Shorten::Experiment2 || fewStations ? 2 : 3;
}

// Start and movement ----------------------------------------------------------------------

void PlayerManager::StartGame(float speed)
{
    m_speed = speed;
    Engine::Log::Info(fmt::format("Speed:{0}", speed));

    // Runs at the end of the sequence below, so the models do not start walking until the camera
    // has arrived.
    auto begin = [this]
    {
        m_isGameStart = true;
        if (Player* player = m_currentPlayer.Get())
            player->ChangeState(PlayerMotion::walk);
        if (Enemy* enemy = m_currentEnemy.Get())
            enemy->ChangeState(PlayerMotion::walk);
    };
    auto sequence = Engine::Tweens::Sequence(*this);
    // Half a second of waiting plus one second of camera movement, or of plain waiting when there
    // is no camera to move, puts the start 1.5 s after the call in both cases.
    sequence->AppendInterval(0.5f);
    if (mainCamera && m_currentPlayer && m_cameraSetting)
    {
        const CameraData& view =
            ABTestManager::GetIsSideCamera ? m_cameraSetting->SideCamera : m_cameraSetting->BackCamera;
        Engine::Transform& camera = mainCamera->GetTransform();
        // The target is worked out now, while the model still stands at its start; the models
        // begin to walk only after the move.
        sequence->Append(Engine::Tweens::Move(
            camera, m_currentPlayer->GetTransform().GetPosition() + RelativePosition(view), 1.0f));
        // Joined to the move, so the camera turns while it travels and the sequence does not get
        // longer.
        sequence->Join(Engine::Tweens::Rotate(camera, Angles(view), 1.0f));
    }
    else
        sequence->AppendInterval(1.0f);
    sequence->AppendCallback(begin);

    if (frontCamera)
        frontCamera->GetSceneObject().SetActive(true);

    // This and the lines below run at once, before the delayed start. The bonus is added to the
    // score that InitData set to 0, so the form shows it before the first station.
    if (const AttributeProxy* attributes = ProxyManager::AttributeProxy())
        currentScore += attributes->ScoreLevel();
    if (mainForm)
        mainForm->SetPlayerPoints(currentScore, 0);

    CreateCorrectClothes();

    if (Player* player = m_currentPlayer.Get())
        player->ChangeSpeed(m_speed);
    if (Enemy* enemy = m_currentEnemy.Get())
        enemy->ChangeSpeed(m_speed);
}

void PlayerManager::FixedUpdate()
{
    // A pause stops the walking steps and the progress updates together.
    if (m_GamePause)
        return;
    if (m_isGameStart)
    {
        if (Player* player = m_currentPlayer.Get())
            player->OnUpdate();
        if (Enemy* enemy = m_currentEnemy.Get())
            enemy->OnUpdate();
    }
    // Comes after the models have moved, so the share is worked out from this step's position.
    UpdateProgress();
}

// The share of the way to the next station (or to the final stage) still ahead, on every other
// rendered frame.
void PlayerManager::UpdateProgress()
{
    if (GetWorld().GetTime().frameCount % 2 != 0)
        return;
    // Progress is reported only between the first station and the final stage; before step 1 there
    // is no previous station to measure from.
    if (!mainForm || m_currentStep <= 0 || !m_isGameStart || !m_currentPlayer)
        return;
    const int N = static_cast<int>(m_patterns.size());
    if (N == 0 || m_currentStep > N)
        return;
    // An absent object counts as standing at z 0.
    auto zOf = [](const Engine::Component* c) { return c ? c->GetTransform().GetPosition().z : 0.0f; };
    const float playerZ = zOf(m_currentPlayer.Get());
    float ahead = 0;
    float span = 0;
    if (m_currentStep < N)
    {
        // m_currentStep is the index of the next station and the one before it is the last one
        // reached: at step 1 the span runs from station 0 to station 1. The collider's length is
        // taken off because the player touches the station's box before its centre.
        const float next = zOf(m_patterns[m_currentStep].Get());
        ahead = next - playerZ - BOX_COLLIDER_LENGTH;
        span = next - zOf(m_patterns[m_currentStep - 1].Get());
    }
    else
    {
        if (!lastStage)
            return;
        const float stageZ = lastStage->GetTransform().GetPosition().z;
        // On the last leg the stage's radius shortens both values. With the stage at 45.8, the
        // last station at 33 and a radius of 0.8, the span is 12; a player at 39 has 6 ahead,
        // which gives 0.5.
        ahead = stageZ - playerZ - LAST_STAGE_RADIUS_LENGTH;
        span = stageZ - zOf(m_patterns[N - 1].Get()) - LAST_STAGE_RADIUS_LENGTH;
    }
    // Stations laid on top of each other (a zero part length) leave nothing to show.
    if (!(std::abs(span) > 1e-6f))
        return;
    // The test above is written as a negated greater-than, so a NaN span returns there too instead
    // of reaching the form.
    mainForm->SetUpProcess(ahead / span);
}

void PlayerManager::PauseGame(bool pause)
{
    // FixedUpdate reads this flag to hold the walking; the loop below handles the animations,
    // which run separately.
    m_GamePause = pause;
    for (CharacterBase* model : {static_cast<CharacterBase*>(m_currentPlayer.Get()),
                                 static_cast<CharacterBase*>(m_currentEnemy.Get())})
    {
        if (!model)
            continue;
        // Resuming plays the animation at speed 1 while the walking step keeps the level's
        // speed: the game has always done this, and its tests expect it.
        if (pause)
            model->PauseAnimation();
        else
            model->PlayAnimation();
    }
}

Player* PlayerManager::currentPlayer() const
{
    // Null when InitPlayer could not make a model, so callers have to check.
    return m_currentPlayer.Get();
}

Enemy* PlayerManager::currentEnemy() const
{
    // Null when InitEnemy could not make a model; the level code here then carries on without a
    // rival.
    return m_currentEnemy.Get();
}

}  // namespace Mirova

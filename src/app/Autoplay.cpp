#include "app/Autoplay.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/StartScene.h"
#include "app/StopSignals.h"
#include "console/ConsoleCharacter.h"
#include "console/GameConsole.h"
#include "contest/LeaderBoardUI.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/MainFormView.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/DesktopAdNetwork.h"
#include "resources/AssetTable.h"
#include "screens/ExtraRewardDialog.h"
#include "screens/FailDialog.h"
#include "screens/GamePropsInnerUI.h"
#include "screens/PrepareFightDialog.h"
#include "screens/SuccessDialog.h"
#include "screens/UIMainForm.h"
#include "screens/UnlockClothesDialog.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace MirovaApp
{
namespace
{
using Mirova::ClothesType;
using Mirova::DRBodyParts;
using Mirova::DRGameProp;
using Mirova::DRTheme;
using Mirova::PlayerManager;
using Json = nlohmann::ordered_json;

constexpr double kFrameSeconds = Mirova::GameConsole::kFrameSeconds;
// Upper bounds of game time for each wait; a level walks well under a minute and its end show
// takes about half of one, so hitting one of these means the game is stuck.
constexpr double kLaunchSeconds = 30;
constexpr double kLevelBuildSeconds = 10;
constexpr double kStartMoveSeconds = 10;
constexpr double kWalkSeconds = 600;
constexpr double kEndShowSeconds = 60;
constexpr double kResultSeconds = 10;
// The longest a full-screen ad may run: the stand-in's durations are at most a day.
constexpr double kAdSeconds = 24 * 3600 + 1;
// The bot's own draws (random strategy) come from a source apart from the game's, so the game's
// sequence of draws does not depend on the strategy's.
constexpr std::uint64_t kBotSeedSalt = 0x626f742d7069636bULL;
// The main form's full-screen tap that starts the walk.
constexpr const char* kTapArea = "tapArea";

// The bot stands between the level controller and the main form: it notes what the player would
// react to and passes every call on to the real form when one is open, so a window shows the
// level as the bot plays it. The attack list opens on the real form too; the bot answers it there.
class StandInMainForm final : public Mirova::MainFormView
{
public:
    void ShowButtonsWith(const std::vector<const DRBodyParts*>& bodyParts) override
    {
        if (form)
            form->ShowButtonsWith(bodyParts);
    }
    void ShowGuide() override
    {
        guideShowing = true;
        if (form)
            form->ShowGuide();
    }
    void CloseGuide() override
    {
        guideShowing = false;
        if (form)
            form->CloseGuide();
    }
    void HideStarButton() override
    {
        if (form)
            form->HideStarButton();
    }
    void ShowAddScoreText(int score) override
    {
        if (form)
            form->ShowAddScoreText(score);
    }
    void SetPlayerPoints(int point, float delay) override
    {
        if (form)
            form->SetPlayerPoints(point, delay);
    }
    void SetEnemyPoints(int point) override
    {
        if (form)
            form->SetEnemyPoints(point);
    }
    void SetUpProcess(float percentage) override
    {
        if (form)
            form->SetUpProcess(percentage);
    }
    void HideSelectView() override
    {
        if (form)
            form->HideSelectView();
    }
    void LevelEnd(bool isWin) override
    {
        levelResult = isWin;
        if (form)
            form->LevelEnd(isWin);
    }
    void ShowKickList() override
    {
        kickListShown = true;
        if (form)
            form->ShowKickList();
    }
    void ShowSkipBtn(bool show) override
    {
        if (!show && levelResult)
            resultOpened = true;
        if (form)
            form->ShowSkipBtn(show);
    }
    void BackToBeforeStart() override
    {
        backToStart = true;
        if (form)
            form->BackToBeforeStart();
    }
    void BeginGame(bool isDoubleHeart) override
    {
        if (form)
            form->BeginGame(isDoubleHeart);
    }

    // A new level: what the bot watches starts afresh; the real form stays.
    void Reset()
    {
        guideShowing = false;
        kickListShown = false;
        levelResult.reset();
        resultOpened = false;
        backToStart = false;
    }

    Mirova::MainFormView* form = nullptr;  // the real main form, when one is open
    bool guideShowing = false;
    bool kickListShown = false;
    std::optional<bool> levelResult;  // set by LevelSuccess
    bool resultOpened = false;        // SkipToNextLevel ran after LevelSuccess
    bool backToStart = false;         // the next level was built (SwitchLevel)
};

const char* TypeName(ClothesType type)
{
    const char* name = Mirova::ConsoleCharacter::ClothesTypeName(type);
    return name ? name : "None";
}

Json PickJson(const DRTheme& theme, ClothesType type, const DRBodyParts* piece, bool player)
{
    Json pick;
    pick["type"] = TypeName(type);
    pick["piece"] = piece ? Json(piece->Id()) : Json(nullptr);
    pick["correct"] = piece != nullptr && piece->Theme == theme.Id();
    pick["points"] = piece ? PickPoints(theme, *piece, player) : 0;
    return pick;
}

// The main form is loading, or open but not yet handed to the level.
bool MainFormComing()
{
    Framework::UIComponent* ui = Mirova::GameEntry::UI;
    const auto info =
        Mirova::AssetTable::Instance().AssetInfoByAssetID(static_cast<int>(Mirova::UIFormType::UIMainForm));
    return ui && info && (ui->IsLoadingUIForm(info->ProjectPath()) || ui->HasUIForm(info->ProjectPath()));
}

double Rounded(double seconds)
{
    return std::round(seconds * 1000.0) / 1000.0;
}

class Bot
{
public:
    Bot(Engine::World& world, Engine::FakeClock& clock, const Options& options, std::ostream& out,
        AutoplayFrameStep step)
        : m_World(world),
          m_Clock(clock),
          m_Options(options),
          m_Out(out),
          m_Step(std::move(step)),
          m_Random(options.seed ^ kBotSeedSalt),
          m_Console(world, [this] { Frame(); })
    {
    }

    ~Bot()
    {
        if (PlayerManager* level = PlayerManager::Instance(); level && level->MainForm() == &m_View)
            level->SetMainform(m_View.form);
    }

    int Run()
    {
        const std::clock_t cpuStart = std::clock();
        if (!LoadStartScene(m_World))
        {
            std::cerr << "autoplay: the start scene did not load (see the log); no level was played\n";
            return 1;
        }
        int wins = 0;
        int played = 0;
        bool ok = ReachCatwalk();
        for (int i = 0; ok && !m_Stopped && i < m_Options.autoplay.value_or(0); ++i)
        {
            Json line;
            ok = PlayLevel(line);
            if (!ok)
                break;
            ++played;
            wins += line["win"].get<bool>() ? 1 : 0;
            m_Out << line.dump() << '\n';
            m_Out.flush();
        }
        Json summary;
        summary["levels"] = played;
        summary["wins"] = wins;
        summary["losses"] = played - wins;
        summary["gameSeconds"] = Rounded(static_cast<double>(m_Frames) * kFrameSeconds);
        summary["cpuSeconds"] = Rounded(static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        summary["strategy"] = StrategyName(m_Options.strategy);
        m_Out << summary.dump() << '\n';
        m_Out.flush();
        if (!m_StopReason.empty())
            std::cerr << "autoplay: stopped after " << played << " of " << m_Options.autoplay.value_or(0)
                      << " levels: " << m_StopReason << '\n';
        if (m_Signal != 0)
            return 128 + m_Signal;
        return ok || m_Stopped ? 0 : 1;
    }

private:
    void Frame()
    {
        if (m_Stopped)
            return;
        if (const int signal = StopSignalReceived())
        {
            Stop(std::string(StopSignalName(signal)) + " asked the bot to stop");
            m_Signal = signal;
            return;
        }
        m_Clock.Advance(kFrameSeconds);
        ++m_Frames;
        if (!m_Step)
        {
            m_World.Tick(kFrameSeconds);
            return;
        }
        switch (m_Step(kFrameSeconds))
        {
            case AutoplayStep::Continue:
                break;
            case AutoplayStep::WindowClosed:
                Stop("the window was closed");
                break;
            case AutoplayStep::Enough:
                Stop({});
                break;
        }
    }

    // Ends the run after this frame; `reason` (empty: none to tell) goes on stderr with the count.
    void Stop(std::string reason)
    {
        m_Stopped = true;
        m_StopReason = std::move(reason);
    }

    // Once stopped, every wait gives up quietly.
    bool Fail(const std::string& what)
    {
        if (!m_Stopped)
            std::cerr << "autoplay: " << what << '\n';
        return false;
    }

    // Runs frames until `done` holds, calling `each` after every frame; false (and a line on
    // stderr) after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds, const std::string& what,
                  const std::function<void()>& each = {})
    {
        const long frames = std::lround(seconds / kFrameSeconds);
        for (long i = 0; !done(); ++i)
        {
            if (m_Stopped)
                return false;
            if (i >= frames)
                return Fail(what + " did not happen within " + std::to_string(static_cast<long>(seconds)) +
                            " s of game time");
            Frame();
            if (each)
                each();
        }
        return true;
    }

    bool Console(const std::string& command, std::string* answer = nullptr)
    {
        const std::string reply = m_Console.Execute(command);
        if (answer)
            *answer = reply;
        if (m_Stopped)
            return false;
        if (reply == "ok" || reply.rfind("ok ", 0) == 0)
            return true;
        return Fail("'" + command + "' answered: " + reply);
    }

    // A full-screen ad on screen is watched to its end, never closed: frames run until it has
    // run out, and one more, so that its end (or a failed show) has reached the game.
    bool WatchAd()
    {
        const Services::DesktopAdNetwork* network = Services::DesktopAds();
        if (!network)
            return true;
        if (!RunUntil([&] { return !network->GetShowing(); }, kAdSeconds, "the end of the ad"))
            return false;
        Frame();
        return !m_Stopped;
    }

    // A player's tap on the main form's element `name` (a name unique in the form); false (said)
    // when the tap lands on anything else, such as a widget drawn over it.
    bool Tap(const std::string& name)
    {
        if (!WatchAd())
            return false;
        std::string answer;
        if (!Console("click UIMainForm " + name, &answer))
            return false;
        const Json reply = Json::parse(answer.substr(3), nullptr, false);
        const Json* hit = reply.is_object() && reply.contains("hit") ? &reply["hit"] : nullptr;
        if (hit && hit->is_object() && hit->value("form", Json()) == "UIMainForm")
        {
            // The hit may be the element or a picture inside it.
            const std::string path = "/" + hit->value("path", std::string()) + "/";
            if (path.find("/" + name + "/") != std::string::npos)
                return true;
        }
        return Fail("the tap on the main form's " + name + " did not reach it: " + answer);
    }

    // Taps the choice button under buttonsRoot that shows `piece`'s icon, found as a player finds
    // it: by what the form shows (its `ui` tree), not by the level's list.
    bool TapChoiceShowing(const DRBodyParts& piece)
    {
        std::string answer;
        if (!Console("ui UIMainForm buttonsRoot", &answer))
            return false;
        const Json root = Json::parse(answer.substr(3), nullptr, false);
        std::vector<std::string> showing;
        if (root.is_object())
            for (const Json& button : root.value("children", Json::array()))
                if (button.value("active", false) && button.value("interactable", false) &&
                    ShowsSprite(button, piece.ImageName))
                    showing.push_back(button.value("name", std::string()));
        if (showing.size() != 1)
            return Fail(std::to_string(showing.size()) + " choice buttons show piece " +
                        std::to_string(piece.Id()) + "'s icon '" + piece.ImageName + "': " + answer);
        return Tap(showing.front());
    }

    // An active picture below `node` (a `ui` node) shows `sprite`.
    static bool ShowsSprite(const Json& node, const std::string& sprite)
    {
        for (const Json& child : node.value("children", Json::array()))
            if (child.value("active", false) &&
                (child.value("sprite", std::string()) == sprite || ShowsSprite(child, sprite)))
                return true;
        return false;
    }

    // The start screen as a player meets it, once the start scene is in: on a first run the
    // launch page waits for PLAY, which is pressed through the UI; then the bar runs and the
    // catwalk scene builds a level.
    bool ReachCatwalk()
    {
        std::string eula;
        const std::string launchWait =
            "until form LaunchUI " + std::to_string(static_cast<int>(kLaunchSeconds));
        if (!Console(launchWait) || !Console("setting get EULA", &eula))
            return false;
        if (eula != "ok true")
        {
            std::string hit;
            if (!Console("click LaunchUI playButton", &hit))
                return false;
            if (hit.find("\"form\":\"LaunchUI\"") == std::string::npos)
                return Fail("PLAY on the launch page took no tap: " + hit);
        }
        if (!Console("until procedure ProcedureCatwalk " + std::to_string(static_cast<int>(kLaunchSeconds))))
            return false;
        // The main form opens a few frames after the scene and is handed to the level then; a
        // form that cannot load leaves the bot to play without one.
        return RunUntil(
            []
            {
                const PlayerManager* level = PlayerManager::Instance();
                return level && level->currentTheme() && !level->patterns().empty() &&
                       (level->MainForm() || !MainFormComing());
            },
            kLevelBuildSeconds, "the first level's build and its main form");
    }

    // The level controller, or null (logged) when the catwalk scene went away.
    PlayerManager* Level()
    {
        PlayerManager* level = PlayerManager::Instance();
        if (!level)
            Fail("the catwalk scene's level controller is gone");
        return level;
    }

    // The first-time guide is closed by the player's first tap on a choice; a bot that does not
    // tap closes it all the same, so an idle player still walks the level.
    void CloseGuide(PlayerManager& level)
    {
        if (!m_View.guideShowing)
            return;
        if (m_View.form)
        {
            m_View.CloseGuide();
            return;
        }
        m_View.guideShowing = false;
        level.PauseGame(false);
        if (Framework::SettingComponent* settings = Mirova::GameEntry::Setting)
        {
            settings->SetBool(Mirova::Constant::ConstValue::KEY_HAS_SHOWN_GUIDE, true);
            settings->Save();
        }
    }

    // The attack list on the main form: a tap on the cell of the prop it offers first (the
    // last-used one when owned, the list's own choice), or, for the idle strategy, its 3 s
    // countdown, which sends that prop too. Without a main form the bot sends that prop itself.
    bool AnswerAttackList(PlayerManager& level)
    {
        auto* form = dynamic_cast<Mirova::UIMainForm*>(m_View.form);
        const Mirova::GamePropsInnerUI* list = form ? form->GamePropUI() : nullptr;
        if (!list)
        {
            const DRGameProp* prop = Mirova::GamePropsInnerUI::DefaultProp();
            if (!prop)
                return Fail("the player owns no attack prop to send");
            level.SelectGameProp(*prop);
            return true;
        }
        if (m_Options.strategy == AutoplayStrategy::Idle || list->IsSended())
            return true;
        std::string hit;
        const std::string cell = "Prop" + std::to_string(list->SelectingMove());
        if (!Console("click UIMainForm " + cell, &hit))
            return false;
        if (hit.find("\"path\":\"kickLoader/") == std::string::npos)
            return Fail("the attack list's " + cell + " took no tap: " + hit);
        return true;
    }

    // The leaderboard after a win: once its slide has ended, its close button is tapped.
    bool PassLeaderBoard()
    {
        auto board = []
        {
            Framework::UIComponent* ui = Mirova::GameEntry::UI;
            return ui ? Mirova::UIExtension::GetUIForm<Mirova::LeaderBoardUI>(
                            *ui, Mirova::UIFormType::GlobalLeaderBoardUI)
                      : nullptr;
        };
        auto closable = [&]
        {
            const Mirova::LeaderBoardUI* form = board();
            const auto* close = form ? form->GetSceneObject().Find("closeButton") : nullptr;
            const auto* button = close ? close->GetComponent<Engine::Button>() : nullptr;
            return form && form->ScrollFinished() && button && button->IsInteractable();
        };
        if (!RunUntil(closable, kEndShowSeconds, "the leaderboard's slide"))
            return false;
        std::string hit;
        if (!Console("click GlobalLeaderBoardUI closeButton", &hit))
            return false;
        if (board())
            return Fail("the leaderboard's close button did not close it: " + hit);
        return true;
    }

    bool PlayLevel(Json& line)
    {
        PlayerManager* level = Level();
        Mirova::UserProxy* user = Mirova::ProxyManager::UserProxy();
        if (!level || !user)
            return Fail("no level controller or no player state");
        if (level->MainForm() != &m_View)
        {
            m_View.form = level->MainForm();
            level->SetMainform(&m_View);
        }
        m_View.Reset();
        const DRTheme* theme = level->currentTheme();
        if (!theme)
            return Fail("the level has no theme");
        const Mirova::DRThemeNames* themeName = level->themeName();

        line["level"] = user->Level();
        line["theme"] = themeName ? Json(themeName->ThemeName) : Json(nullptr);
        line["themeId"] = theme->Id();
        std::vector<ClothesType> stations;
        Json stationNames = Json::array();
        for (const auto& station : level->patterns())
            if (const Mirova::ChangePattern* pattern = station.Get())
            {
                stations.push_back(pattern->clothesType);
                stationNames.push_back(TypeName(pattern->clothesType));
            }
        line["stations"] = std::move(stationNames);

        // The start tap on the main form's start screen; a form that could not load leaves the
        // level to be started as its tap would.
        const int scoreBefore = level->CurrentScore();
        if (m_View.form)
        {
            if (!Tap(kTapArea) || !DeclineSpeedDialog(*level))
                return false;
        }
        else
            level->StartGame(1.0f);
        const int bonus = level->CurrentScore() - scoreBefore;
        if (!RunUntil([&] { return level->isGameStart(); }, kStartMoveSeconds, "the start of the walk"))
            return false;

        Json picks = Json::array();
        Json rivalPicks = Json::array();
        bool tapFailed = false;
        int seenStep = level->currentStep();
        // The rival's pick of each station, by the step the player is at when it comes (as the
        // level files it: a later pick at the same step replaces it).
        std::map<int, const DRBodyParts*> rivalByStep;
        const DRBodyParts* seenRival = level->enemySelectingBodyParts();
        auto typeOfStep = [&](int step) {
            return step >= 1 && step <= static_cast<int>(stations.size()) ? stations[step - 1]
                                                                          : ClothesType::None;
        };
        auto watch = [&]
        {
            if (level->enemySelectingBodyParts() != seenRival)
            {
                seenRival = level->enemySelectingBodyParts();
                rivalByStep[level->currentStep()] = seenRival;
            }
            if (level->currentStep() != seenStep)
            {
                seenStep = level->currentStep();
                const ClothesType type = typeOfStep(seenStep);
                const DRBodyParts* piece =
                    ChoosePiece(m_Options.strategy, level->bodyPartsWaitToChosen(), *theme, m_Random);
                if (piece && !m_View.form)
                    level->PlayerChangeClothes(*piece, PlayerManager::ChoiceCameraOffset(type));
                else if (piece && !TapChoiceShowing(*piece))
                    tapFailed = true;
                picks.push_back(PickJson(*theme, type, piece, true));
            }
            CloseGuide(*level);
        };
        if (!RunUntil([&] { return tapFailed || !level->isGameStart(); }, kWalkSeconds, "the level end",
                      watch) ||
            tapFailed)
            return false;
        for (int step = 1; step <= static_cast<int>(stations.size()); ++step)
        {
            const auto it = rivalByStep.find(step);
            const DRBodyParts* rival = it != rivalByStep.end() ? it->second : nullptr;
            rivalPicks.push_back(PickJson(*theme, typeOfStep(step), rival, false));
        }

        // The level end settled the last station and added the referees' points.
        if (level->CurrentScore() >= level->CurrentEnemyScore())
        {
            if (!RunUntil([&] { return m_View.kickListShown; }, kEndShowSeconds, "the attack list"))
                return false;
            if (!AnswerAttackList(*level))
                return false;
        }
        if (!RunUntil([&] { return m_View.levelResult.has_value(); }, kEndShowSeconds, "the attack show"))
            return false;
        // Nothing pays from here until the result screens do.
        const int coinsBefore = user->Coin();
        if (!RunUntil([&] { return m_View.resultOpened; }, kEndShowSeconds, "the result screens"))
            return false;

        const bool win = level->isWin();
        const int reward = win ? level->Rate() * level->CurrentScore() : 0;
        line["picks"] = std::move(picks);
        line["rivalPicks"] = std::move(rivalPicks);
        line["bonus"] = bonus;
        line["score"] = level->CurrentScore();
        line["rivalScore"] = level->CurrentEnemyScore();
        line["playerReferees"] = level->PlayerRefPoints();
        line["rivalReferees"] = level->EnemyRefPoints();
        line["win"] = win;
        line["reward"] = reward;

        int multiplier = 1;
        int unlocked = -1;
        if (!(win ? PassLeaderBoard() && ClaimSuccess(multiplier, unlocked) : LeaveFailDialog(unlocked)))
            return false;
        line["multiplier"] = multiplier;
        line["unlocked"] = unlocked;
        line["paid"] = user->Coin() - coinsBefore;
        line["coins"] = user->Coin();
        line["rank"] = user->Rank().currentRank;
        line["title"] = user->GetTitle();

        // The success dialog's close may offer a contest.
        if (win && !DeclineContestOffer())
            return false;
        return RunUntil(
            [&]
            {
                const PlayerManager* next = PlayerManager::Instance();
                return m_View.backToStart && next && next->currentTheme() && !next->patterns().empty() &&
                       !next->isGameStart();
            },
            kLevelBuildSeconds, "the next level's build");
    }

    template <class T>
    static T* OpenForm(Mirova::UIFormType type)
    {
        Framework::UIComponent* ui = Mirova::GameEntry::UI;
        return ui ? Mirova::UIExtension::GetUIForm<T>(*ui, type) : nullptr;
    }

    static bool Shown(Mirova::GuiForm* form, const char* path)
    {
        Engine::SceneObject* node = form ? form->GetSceneObject().Find(path) : nullptr;
        return node && node->IsActiveInHierarchy();
    }

    // A tap on a widget of an open form, which must reach that form.
    bool Tap(const std::string& form, const std::string& path)
    {
        if (!WatchAd())
            return false;
        std::string hit;
        if (!Console("click " + form + " " + path, &hit))
            return false;
        if (hit.find("\"form\":\"" + form + "\"") == std::string::npos)
            return Fail("the tap on " + form + " " + path + " reached something else: " + hit);
        return true;
    }

    // After a win: the success dialog once the leaderboard has closed (or the clothes-unlock
    // dialog when the outfit being collected is complete, or the next level at once when that
    // dialog cannot open), claimed as --claim says. `multiplier` is the rate the success dialog
    // applied: the sector's under an ad that rewarded, else 1; `unlocked` the item the unlock
    // dialog gave (-1 none).
    bool ClaimSuccess(int& multiplier, int& unlocked)
    {
        using Mirova::SuccessDialog;
        multiplier = 1;
        if (!RunUntil(
                [&]
                {
                    return OpenForm<SuccessDialog>(Mirova::UIFormType::SuccessDialog) || UnlockDialog() ||
                           m_View.backToStart;
                },
                kResultSeconds, "the success dialog"))
            return false;
        if (UnlockDialog())
            return LeaveUnlockDialog(unlocked);
        SuccessDialog* dialog = OpenForm<SuccessDialog>(Mirova::UIFormType::SuccessDialog);
        if (!dialog)
            return true;
        if (m_Options.claim == AutoplayClaim::Ad)
        {
            const int rate = dialog->CurrentRate();
            if (!Tap("SuccessDialog", "adGo") || !WatchAd())
                return false;
            if (!OpenForm<SuccessDialog>(Mirova::UIFormType::SuccessDialog))
            {
                multiplier = rate;
                return true;
            }
        }
        // The plain claim shows a little after the dialog.
        if (!RunUntil(
                [&]
                { return Shown(OpenForm<SuccessDialog>(Mirova::UIFormType::SuccessDialog), "defaultGo"); },
                kResultSeconds, "the success dialog's plain claim"))
            return false;
        return Tap("SuccessDialog", "defaultGo");
    }

    static Mirova::UnlockClothesDialog* UnlockDialog()
    {
        return OpenForm<Mirova::UnlockClothesDialog>(Mirova::UIFormType::UnlockClothes);
    }

    // The clothes-unlock dialog: with --claim ad its claim (its close when the ad did not
    // reward), else its close. Either gives the item and builds the next level.
    bool LeaveUnlockDialog(int& unlocked)
    {
        const Mirova::UnlockClothesDialog* dialog = UnlockDialog();
        const Mirova::DRItem* item = dialog ? dialog->Item() : nullptr;
        unlocked = item ? item->Id() : -1;
        if (m_Options.claim == AutoplayClaim::Ad)
        {
            if (!Tap("UnlockClothes", "claimButton") || !WatchAd())
                return false;
            if (!UnlockDialog())
                return true;
        }
        return Tap("UnlockClothes", "closeButton");
    }

    // After a loss: the fail dialog's retry, or with --skip-fails its skip when it offers one
    // (a retry after a skip ad that did not reward). A skip that completes the outfit being
    // collected leaves through the clothes-unlock dialog.
    bool LeaveFailDialog(int& unlocked)
    {
        using Mirova::FailDialog;
        if (!RunUntil([&]
                      { return OpenForm<FailDialog>(Mirova::UIFormType::FailDialog) || m_View.backToStart; },
                      kResultSeconds, "the fail dialog"))
            return false;
        FailDialog* dialog = OpenForm<FailDialog>(Mirova::UIFormType::FailDialog);
        if (!dialog)
            return true;
        if (m_Options.skipFails && dialog->SkipOffered())
        {
            if (!Tap("FailDialog", "skipButton") || !WatchAd())
                return false;
            dialog = OpenForm<FailDialog>(Mirova::UIFormType::FailDialog);
            if (!dialog)
            {
                if (!RunUntil([&] { return UnlockDialog() || m_View.backToStart; }, kResultSeconds,
                              "the next level after the skip"))
                    return false;
                return !UnlockDialog() || LeaveUnlockDialog(unlocked);
            }
        }
        return Tap("FailDialog", dialog->SkipOffered() ? "smallRetryButton" : "retryButton");
    }

    // The speed dialog (only with a speed test on, from level 2) is declined by "No thanks": the
    // level starts at speed 1, as it does without the test.
    bool DeclineSpeedDialog(const PlayerManager& level)
    {
        auto dialog = [] { return OpenForm<Mirova::PrepareFightDialog>(Mirova::UIFormType::PrepareFightUI); };
        // The dialog loads a frame or so after the tap; the walk starts at once without it.
        if (!RunUntil([&] { return level.isGameStart() || dialog(); }, kStartMoveSeconds,
                      "the start of the walk"))
            return false;
        if (!dialog())
            return true;
        return Tap("PrepareFightUI", "Nothank") &&
               RunUntil([&] { return !dialog(); }, 2, "the speed dialog's close");
    }

    // A contest offer (only with a contest switch on) is declined as a player would: by its close
    // button, once it shows. A free first entry has none and cannot be declined.
    bool DeclineContestOffer()
    {
        using Mirova::ExtraRewardDialog;
        auto offer = []() -> ExtraRewardDialog*
        {
            return Mirova::GameEntry::UI ? Mirova::UIExtension::GetUIForm<ExtraRewardDialog>(
                                               *Mirova::GameEntry::UI, Mirova::UIFormType::BounceLevelUI)
                                         : nullptr;
        };
        ExtraRewardDialog* shown = offer();
        if (!shown)
            return true;
        if (!shown->NeedLookVideo())
            return Fail("the contest offer is a free first entry: it has no close button to decline it");
        Engine::SceneObject* close = shown->GetSceneObject().Find("btnClose");
        if (!RunUntil([&] { return close && close->IsActiveInHierarchy(); },
                      ExtraRewardDialog::CloseDelay + 1, "the contest offer's close button"))
            return false;
        return Console("click BounceLevelUI btnClose") &&
               RunUntil([&] { return offer() == nullptr; }, 2, "the contest offer's close");
    }

    Engine::World& m_World;
    Engine::FakeClock& m_Clock;
    const Options& m_Options;
    std::ostream& m_Out;
    AutoplayFrameStep m_Step;
    Engine::Random m_Random;
    StandInMainForm m_View;
    long m_Frames = 0;
    bool m_Stopped = false;
    std::string m_StopReason;
    int m_Signal = 0;
    Mirova::GameConsole m_Console;
};
}  // namespace

int PickPoints(const DRTheme& theme, const DRBodyParts& piece, bool player)
{
    const auto type = static_cast<ClothesType>(piece.BodyPartType);
    if (type == ClothesType::Eyebrow)
        return 10;
    if (player && type == ClothesType::Hair)
        return 5;
    if (piece.Theme == -1)
        return 0;
    const auto& themes = theme.CorrectThemeSequence;
    const auto& scores = theme.CorrectThemeScore;
    for (std::size_t i = 0; i < themes.size(); ++i)
        if (themes[i] == piece.Theme)
            return i < scores.size() ? scores[i] : 0;
    return 0;
}

const DRBodyParts* ChoosePiece(AutoplayStrategy strategy, const std::vector<const DRBodyParts*>& offered,
                               const DRTheme& theme, Engine::Random& random)
{
    std::vector<const DRBodyParts*> pieces;
    for (const DRBodyParts* piece : offered)
        if (piece)
            pieces.push_back(piece);
    if (pieces.empty())
        return nullptr;
    switch (strategy)
    {
        case AutoplayStrategy::Idle:
            return nullptr;
        case AutoplayStrategy::Random:
            return pieces[static_cast<std::size_t>(random.Range(0, static_cast<int>(pieces.size())))];
        case AutoplayStrategy::Smart:
            break;
    }
    const DRBodyParts* best = nullptr;
    for (const DRBodyParts* piece : pieces)
        if (piece->Theme == theme.Id())
            return piece;
        else if (!best || PickPoints(theme, *piece, true) > PickPoints(theme, *best, true))
            best = piece;
    return best;
}

int RunAutoplay(Engine::World& world, Engine::FakeClock& clock, const Options& options, std::ostream& out,
                AutoplayFrameStep step)
{
    Bot bot(world, clock, options, out, std::move(step));
    return bot.Run();
}

}  // namespace MirovaApp

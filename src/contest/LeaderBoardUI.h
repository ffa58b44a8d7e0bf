// LeaderBoardUI (form GlobalLeaderBoardUI, 10017): after a won level, the ladder of generated
// rivals from the player's new rank − 4 to the old rank + 3. The list opens at the old rank; a
// floating copy of the player's row (extract) counts rank and score while the list slides to the
// new rank; the title bar fills (and on a completed step plays the title change); once the slide
// has ended the player may rename themself. Closing shows the banner again, asks for the
// interstitial of the interval group and then goes on with the level-success flow.
// Depends on GuiForm, the engine's ListView, RankCell, UserProxy, the ad manager and SuccessDialog.
//
// Template fields: levelText, scoreText, oldTitleText, newTitleText, newnewTitleText and their
// anchors oldTitlePosition, newTitlePosition, newnewTitlePosition (all six children of one
// parent with the same anchors: texts move to an anchor's anchored position), progressImage (a
// filled Image), closeButton, tapText, scrollView (the ListView; its template row holds a
// RankCell), editPnl, field (InputField), btnDone. An object named "ScoreHeat" is where the
// main form's score icons fly. Buttons: "Close" (closeButton), "OnClickDone", "OnClickCloseEdit";
// the list's "onItemRenderer" is "OnItemRenderer".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contest/LeaderBoardUIData.h"
#include "platform/engine/Object.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/Tween.h"
#include "state/PlayerInfo.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Button;
class Image;
class InputField;
class ListView;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class RankCell;

class LeaderBoardUI final : public GuiForm
{
    MIROVA_COMPONENT(LeaderBoardUI)

public:
    static constexpr int UpViewHalf = 4;
    static constexpr int DownViewHalf = 3;
    static constexpr const char* LevelTextKey = "13";
    static constexpr const char* OlympicLevelText = "Olympic Beauty";
    static constexpr float CloseButtonDelay = 2.0f;
    static constexpr float ScoreCountDuration = 2.0f;
    static constexpr float PositionDelay = 0.2f;
    static constexpr float ContentX = 4.0f;
    static constexpr float ExtractScale = 1.2f;
    static constexpr float ExtractScaleDuration = 0.2f;
    static constexpr float SlideDuration = 2.0f;

    LeaderBoardUI();
    ~LeaderBoardUI() override;

    void VisitFields(Engine::FieldVisitor& v) override;
    // Binds the list's row renderer and starts the tap hint's pulse.
    void OnInit(const UserData& userData) override;
    // Takes a LeaderBoardUIData (or its JSON object from the console); other data shows the
    // player's rank as it stands, without a climb.
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // The list's per-row callback.
    void OnItemRenderer(int index, Engine::SceneObject& row);
    // Opens the rename panel for `row`, only once the slide has finished.
    void ShowEdit(RankCell& row);
    // Takes the typed name (surrounding spaces dropped); a blank one keeps the old name.
    void OnClickDone();
    void OnClickCloseEdit();

    // Read-only state.
    const LeaderBoardUIData& Data() const { return m_Data; }
    const std::vector<PlayerInfo>& PlayerInfos() const { return playerInfos; }
    // The row showing the player, or null when the list does not show it.
    RankCell* SelfCell() const { return OwnRow(); }
    RankCell* Extract() const { return extract.Get(); }
    Engine::ListView* ScrollView() const { return scrollView.Get(); }
    int SelfRank() const { return selfRank; }
    int MinRank() const { return Min; }
    int MaxRank() const { return Max; }
    float CellSizeY() const { return cellSizeY; }
    bool IsInit() const { return Init; }
    bool ScrollFinished() const { return scrollFinish; }
    bool IsEditing() const;

private:
    static LeaderBoardUIData ReadData(const UserData& userData);
    void ShowLevel();
    void ShowTitles();
    void UpdateRank(int curRank, int upRank);
    static Engine::Routine FindSelf(Engine::Ref<LeaderBoardUI> self, int generation);
    bool IsCurrent(int generation) const { return generation == m_Generation && m_Open; }
    RankCell* OwnRow() const;
    void MakeExtract();
    void Slide();
    void EndSlide();
    void FinishSlide();
    void OnFieldChanged(const std::string& text);
    void Keep(Engine::TweenHandle tween);
    float HalfListHeight() const;

    // Layout references.
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> oldTitleText;
    Engine::Ref<Engine::Text> newTitleText;
    Engine::Ref<Engine::Text> newnewTitleText;
    Engine::Ref<Engine::SceneObject> oldTitlePosition;
    Engine::Ref<Engine::SceneObject> newTitlePosition;
    Engine::Ref<Engine::SceneObject> newnewTitlePosition;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::SceneObject> tapText;
    Engine::Ref<Engine::ListView> scrollView;
    Engine::Ref<Engine::SceneObject> editPnl;
    Engine::Ref<Engine::InputField> field;
    Engine::Ref<Engine::Button> btnDone;

    // State.
    LeaderBoardUIData m_Data;
    std::vector<PlayerInfo> playerInfos;
    Engine::Ref<RankCell> extract;
    Engine::Ref<RankCell> selfCell;
    Engine::Ref<RankCell> rankCell;  // the row being renamed
    PlayerInfo selfRankData;
    int selfRank = 0;
    int upselfRank = 0;
    int Min = 0;
    int Max = 0;
    float cellSizeY = 0;
    bool Init = false;
    bool scrollFinish = false;
    bool m_Open = false;
    bool m_FieldWired = false;
    int m_Generation = 0;  // one per opening: callbacks of an earlier one do nothing
    Engine::RoutineHandle m_FindSelf;
    std::vector<Engine::TweenHandle> m_Tweens;
};

}  // namespace Mirova

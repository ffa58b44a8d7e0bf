// The leaderboard over the shipped start scene, catwalk and form template: the climb from the old
// rank to the new one with the floating row, the rows it builds, the title bar, the rename after
// the slide and the close with its interstitial and the way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "contest/LeaderBoardUI.h"
#include "contest/LeaderBoardUIData.h"
#include "contest/RankCell.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "screens/SuccessDialog.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

using namespace Mirova;

TEST(RankCellName, TheOwnRowCutsNamesLongerThanSevenCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Valentina", "Valent..."},  // 9 characters
        {"Rosalie", "Rosalie"},      // 7: kept
        {"Caroline", "Caroli..."},   // 8
        {"Me", "Me"},
        {"", ""},
        {"さくらももこちゃん", "さくらももこ..."},  // counted in characters, not bytes
        {"Zoë Müller", "Zoë Mü..."},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(RankCell::ShownName(name), shown) << name;
}

namespace
{
class LeaderBoardUITest : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        Reset();
        ReachCatwalk();
        ASSERT_TRUE(RunUntil(
            [] { return MainForm() && PlayerManager::Instance() && PlayerManager::Instance()->MainForm(); }));
    }
    void TearDown() override
    {
        StartSceneFixture::TearDown();
        Reset();
    }
    static void Reset()
    {
        ABTestManager::Interval = ABTestManager::InterstitialInterval::Experience2;
        TLog::ClearRecentEvents();
    }

    static UIMainForm* MainForm()
    {
        return GameEntry::UI ? UIExtension::GetUIForm<UIMainForm>(*GameEntry::UI, UIFormType::UIMainForm)
                             : nullptr;
    }
    static SuccessDialog* Success()
    {
        return GameEntry::UI
                   ? UIExtension::GetUIForm<SuccessDialog>(*GameEntry::UI, UIFormType::SuccessDialog)
                   : nullptr;
    }
    // The success dialog that a closed board hands over to, so the next board is not queued behind it.
    void CloseSuccess()
    {
        ASSERT_TRUE(RunUntil([] { return Success() != nullptr; }));
        UIExtension::CloseUIForm(*GameEntry::UI, UIFormType::SuccessDialog);
        ASSERT_TRUE(RunUntil([] { return Success() == nullptr; }));
    }
    static LeaderBoardUI* Board()
    {
        return GameEntry::UI
                   ? UIExtension::GetUIForm<LeaderBoardUI>(*GameEntry::UI, UIFormType::GlobalLeaderBoardUI)
                   : nullptr;
    }
    static UserProxy& User() { return *ProxyManager::UserProxy(); }

    // A won level's rank update with `score` points, then the leaderboard as the level end opens it.
    LeaderBoardUI& OpenAfterWin(int score)
    {
        const float progress = User().Rank().GetProgress();
        User().RefreshRankAndTitle(score);
        return Open(LeaderBoardUIData::Create(progress, score));
    }
    LeaderBoardUI& Open(const std::any& data)
    {
        EXPECT_TRUE(
            UIExtension::OpenUIForm(*GameEntry::UI, UIFormType::GlobalLeaderBoardUI, data).has_value());
        EXPECT_TRUE(RunUntil([] { return Board() != nullptr; }));
        return *Board();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / ShellTest::kFrame + 0.5)); }
    // From rank 15000 to 1000, the total from 10 to 900: 14008 rows.
    static LeaderBoardUIData LongClimb()
    {
        LeaderBoardUIData data;
        data.curRank = 15000;
        data.upRank = 14000;
        data.lastTotalScore = 10;
        data.curTotalScore = 900;
        return data;
    }
    bool SlideEnds()
    {
        return RunUntil([] { return Board() && Board()->ScrollFinished(); }, 400);
    }

    static std::string TextOf(const Engine::Text* text) { return text ? text->GetText() : "<none>"; }
    // The shown rows (rank, whether it is the player's), top to bottom.
    static std::vector<std::pair<int, bool>> ShownRows(LeaderBoardUI& board)
    {
        std::vector<std::pair<int, bool>> rows;
        Engine::ListView& list = *board.ScrollView();
        for (int i = list.GetVisibleRange().first; i <= list.GetVisibleRange().last; ++i)
            if (Engine::SceneObject* row = list.GetRow(i); row && row->IsActiveSelf())
            {
                const RankCell* cell = row->GetComponent<RankCell>();
                rows.emplace_back(cell->GetPlayerInfo().rank, cell->IsSelf());
            }
        return rows;
    }
    void Type(Engine::InputField& field, const std::string& text)
    {
        Engine::EventSystem* events = Engine::EventSystem::GetCurrent(*world);
        ASSERT_NE(events, nullptr);
        ASSERT_TRUE(field.IsFocused()) << "the panel gives its field the focus";
        events->InjectText(text);
        events->ProcessInput();
    }
    int EventCount(const std::string& name) const
    {
        const auto& events = TLog::RecentEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const TLogEvent& e) { return e.name == name; }));
    }
};
}  // namespace

TEST_F(LeaderBoardUITest, TheSlideEndsWithTheOwnRowAtTheNewRankShowingTheNewTotal)
{
    User().SetLevel(2);  // the level end has moved on when the board opens
    const UserRankData before = User().Rank();
    LeaderBoardUI& board = OpenAfterWin(240);
    const UserRankData& after = User().Rank();
    const int oldRank = before.currentRank;
    const int newRank = after.currentRank;
    ASSERT_EQ(oldRank, 15000);
    // A new player's first climb: 50 to 100 places, 500 to 2000 when the surprise value is 1.
    const bool surprise = GameEntry::Setting->GetInt("KEY_SURPRISE_RANK", 0) == 1;
    ASSERT_GE(oldRank - newRank, surprise ? 500 : 50);
    ASSERT_LE(oldRank - newRank, surprise ? 2000 : 100);

    EXPECT_EQ(TextOf(board.GetSceneObject().Find("header/levelText")->GetComponent<Engine::Text>()),
              "Level 1");
    // Ranks from the new rank − 4 to the old rank + 3; only the rows on screen are built.
    ASSERT_EQ(board.PlayerInfos().size(), static_cast<std::size_t>(oldRank - newRank + 8));
    EXPECT_EQ(board.PlayerInfos().front().rank, newRank - 4);
    EXPECT_EQ(board.PlayerInfos().back().rank, oldRank + 3);
    EXPECT_LE(board.ScrollView()->GetBuiltRowCount(), 7u);

    // Positioned at the old rank after 0.2 s: the player's row is there.
    Seconds(0.25);
    ASSERT_NE(board.SelfCell(), nullptr);
    EXPECT_EQ(board.SelfCell()->GetPlayerInfo().rank, oldRank);
    EXPECT_EQ(TextOf(board.SelfCell()->ScoreText()), std::to_string(before.totalScore));

    // Mid-slide: the floating row counts and no list row shows the player.
    Seconds(1.2);
    ASSERT_NE(board.Extract(), nullptr);
    EXPECT_TRUE(board.Extract()->GetSceneObject().IsActiveSelf());
    const int shownRank = std::stoi(TextOf(board.Extract()->RankText()));
    EXPECT_LT(shownRank, oldRank);
    EXPECT_GT(shownRank, newRank);
    for (const auto& [rank, self] : ShownRows(board))
        EXPECT_FALSE(self) << "row " << rank << " shows the player while the floating row does";
    EXPECT_FALSE(board.ScrollFinished());

    ASSERT_TRUE(SlideEnds());
    RankCell* self = board.SelfCell();
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(self->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(self->GetPlayerInfo().rank, newRank);
    EXPECT_EQ(TextOf(self->RankText()), std::to_string(newRank));
    EXPECT_EQ(TextOf(self->ScoreText()), std::to_string(after.totalScore));
    EXPECT_EQ(TextOf(self->NameText()), "Me");
    EXPECT_FALSE(board.Extract()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(TextOf(board.Extract()->RankText()), std::to_string(newRank));
    const float expectedY = std::max(0.0f, board.CellSizeY() * 4 - board.ScrollView()->GetViewHeight() / 2);
    EXPECT_FLOAT_EQ(board.ScrollView()->GetContentPosition().y, expectedY);
    int selfRows = 0;
    for (const auto& [rank, isSelf] : ShownRows(board))
        selfRows += isSelf ? 1 : 0;
    EXPECT_EQ(selfRows, 1);
    EXPECT_EQ(TextOf(board.GetSceneObject().Find("header/ScoreHeat/scoreText")->GetComponent<Engine::Text>()),
              "<color=#FEFF53>" + std::to_string(after.totalScore) + "</color>");
}

TEST_F(LeaderBoardUITest, TheFloatingRowAtItsLargestStaysInsideTheScreen)
{
    LeaderBoardUI& board = OpenAfterWin(240);
    // Mid-slide the floating row has grown to its full size.
    Seconds(1.45);
    ASSERT_NE(board.Extract(), nullptr);
    ASSERT_FLOAT_EQ(board.Extract()->GetTransform().GetLocalScale().x, LeaderBoardUI::ExtractScale);
    Engine::UILayout::RebuildAll(*world);
    const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(board.GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    const Engine::Rect screen =
        canvas->GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldRect();
    // The rank badge and the edit button keep a margin from the screen's sides.
    const float margin = 0.02f * screen.width;
    Engine::SceneObject& row = board.Extract()->GetSceneObject();
    std::vector<std::pair<std::string, Engine::Rect>> parts{
        {"row", row.GetComponent<Engine::RectTransform>()->GetWorldRect()}};
    for (const char* part : {"rankBg", "editBtn"})
        parts.emplace_back(part, row.Find(part)->GetComponent<Engine::RectTransform>()->GetWorldRect());
    for (const auto& [name, r] : parts)
    {
        EXPECT_GE(r.x, screen.x + margin) << name << " reaches the left edge";
        EXPECT_LE(r.XMax(), screen.XMax() - margin) << name << " reaches the right edge";
    }
}

TEST_F(LeaderBoardUITest, ALongClimbStillBuildsOnlyTheRowsOnScreen)
{
    LeaderBoardUI& board = Open(LongClimb());
    EXPECT_EQ(board.PlayerInfos().size(), 14008u);
    ASSERT_TRUE(SlideEnds());
    EXPECT_EQ(board.SelfCell()->GetPlayerInfo().rank, 1000);
    EXPECT_EQ(TextOf(board.SelfCell()->ScoreText()), "900");
    EXPECT_LE(board.ScrollView()->GetBuiltRowCount(), 7u);
}

TEST_F(LeaderBoardUITest, TheRenameWaitsForTheSlideAndABlankNameKeepsTheOldOne)
{
    LeaderBoardUI& board = OpenAfterWin(100);
    Seconds(0.6);
    ASSERT_NE(board.Extract(), nullptr);
    board.Extract()->OnClickEdit();  // the floating row's edit button, mid-slide
    EXPECT_FALSE(board.IsEditing()) << "the rename panel opened before the slide ended";

    ASSERT_TRUE(SlideEnds());
    RankCell& self = *board.SelfCell();
    self.OnClickEdit();
    ASSERT_TRUE(board.IsEditing());
    auto& field = *board.GetSceneObject().Find("editPnl/panel/field")->GetComponent<Engine::InputField>();
    auto& done = *board.GetSceneObject().Find("editPnl/panel/btnDone")->GetComponent<Engine::Button>();
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(done.IsInteractable());

    // Spaces alone, also wide ones, neither enable Done nor change the name when it is pressed.
    Type(field, "  \xE3\x80\x80 ");
    EXPECT_FALSE(done.IsInteractable());
    board.OnClickDone();
    EXPECT_FALSE(board.IsEditing());
    EXPECT_EQ(UserProxy::UserName(), "Me");
    EXPECT_EQ(TextOf(self.NameText()), "Me");
    EXPECT_FALSE(GameEntry::Setting->HasSetting("UserNameKey")) << "a blank name was stored";

    self.OnClickEdit();
    Type(field, " Valentina ");
    EXPECT_TRUE(done.IsInteractable());
    ASSERT_TRUE(done.Click());
    EXPECT_FALSE(board.IsEditing());
    EXPECT_EQ(UserProxy::UserName(), "Valentina");
    EXPECT_EQ(TextOf(self.NameText()), "Valent...");

    // Closing the panel without Done keeps the name.
    self.OnClickEdit();
    Type(field, "Rosalie");
    board.OnClickCloseEdit();
    EXPECT_FALSE(board.IsEditing());
    EXPECT_EQ(UserProxy::UserName(), "Valentina");
}

TEST_F(LeaderBoardUITest, ClosingAsksForTheIntervalGroupsInterstitialThenGoesOnOnce)
{
    User().SetLevel(3);  // past the levels that show no interstitial
    struct Case
    {
        ABTestManager::InterstitialInterval group;
        int interstitials;
    };
    for (const Case c : {Case{ABTestManager::InterstitialInterval::Experience2, 1},
                         Case{ABTestManager::InterstitialInterval::Default, 0}})
    {
        SCOPED_TRACE(static_cast<int>(c.group));
        Reset();
        ads.network.calls.clear();
        ABTestManager::Interval = c.group;
        User().ResetUnlockClothes();  // an unlock completed by the first case would take the way on
        LeaderBoardUI& board = OpenAfterWin(120);
        EXPECT_FALSE(ads.network.BannerShown()) << "the banner stays hidden while the board is open";
        auto& close = *board.GetSceneObject().Find("closeButton")->GetComponent<Engine::Button>();
        EXPECT_FALSE(close.IsInteractable()) << "the close button waits 2 s";
        Seconds(1.0);
        EXPECT_FALSE(close.Click());
        EXPECT_NE(Board(), nullptr);
        ASSERT_TRUE(SlideEnds());
        EXPECT_TRUE(close.IsInteractable());
        TLog::ClearRecentEvents();

        ASSERT_TRUE(close.Click());
        EXPECT_EQ(Board(), nullptr);
        EXPECT_TRUE(ads.network.BannerShown());
        EXPECT_EQ(ads.network.LastBannerPlacement(), "walk_level_banner_M");
        EXPECT_EQ(ads.network.Shows(false), c.interstitials);
        if (c.interstitials > 0)
        {
            EXPECT_EQ(ads.network.LastShown(false), "walk_level_finish_get_F");
            EXPECT_EQ(Mirova::CPAdManager::Instance()->currencyValType,
                      CPAdManager::InterstitialValType::ValTypeFinshLevel3);
        }
        // The way on is the success dialog with the level's points, opened once.
        ASSERT_TRUE(RunUntil([] { return Success() != nullptr; }));
        EXPECT_FLOAT_EQ(Success()->CurrencyValue(), 120.0f);
        CloseSuccess();
        Frames(3);
        EXPECT_EQ(Success(), nullptr) << "a second success dialog followed";
    }
}

TEST_F(LeaderBoardUITest, ATitleStepJustCompletedFillsTheBarAndBringsTheNextTitle)
{
    // Level 1 ends a title step (progress back to 0 of 5).
    LeaderBoardUI& board = OpenAfterWin(50);
    ASSERT_EQ(User().Rank().currentTitleProgress, 0);
    auto text = [&](const char* path)
    { return TextOf(board.GetSceneObject().Find(path)->GetComponent<Engine::Text>()); };
    auto rect = [&](const char* path)
    { return board.GetSceneObject().Find(path)->GetComponent<Engine::RectTransform>(); };
    auto& fill =
        *board.GetSceneObject().Find("titlePanel/track/progressImage")->GetComponent<Engine::Image>();
    EXPECT_EQ(text("titlePanel/oldTitleText"), User().GetLastTitle());
    EXPECT_EQ(text("titlePanel/newTitleText"), User().GetTitle());
    EXPECT_EQ(text("titlePanel/newnewTitleText"), User().GetNextTitle());
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0);
    Seconds(1.0);
    EXPECT_GT(fill.GetFillAmount(), 0.2f);
    Seconds(4.0);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0);
    // The new title sits where the old one was, the next one where the new one was.
    EXPECT_NEAR(rect("titlePanel/newTitleText")->GetPivot().x, 0, 1e-4f);
    EXPECT_NEAR(rect("titlePanel/newTitleText")->GetAnchoredPosition().x,
                rect("titlePanel/oldTitlePosition")->GetAnchoredPosition().x, 1e-3f);
    EXPECT_NEAR(rect("titlePanel/newnewTitleText")->GetAnchoredPosition().x,
                rect("titlePanel/newTitlePosition")->GetAnchoredPosition().x, 1e-3f);
    EXPECT_LT(rect("titlePanel/oldTitleText")->GetAnchoredPosition().x,
              rect("titlePanel/oldTitlePosition")->GetAnchoredPosition().x - 250);

    // A step under way: the bar moves from the old progress to the new one, titles stay.
    ASSERT_TRUE(board.GetSceneObject().Find("closeButton")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([] { return Board() == nullptr; }));
    CloseSuccess();
    User().SetLevel(2);
    LeaderBoardUI& again = OpenAfterWin(50);
    ASSERT_EQ(User().Rank().currentTitleProgress, 1);
    EXPECT_EQ(TextOf(again.GetSceneObject().Find("titlePanel/oldTitleText")->GetComponent<Engine::Text>()),
              User().GetTitle());
    EXPECT_EQ(TextOf(again.GetSceneObject().Find("titlePanel/newTitleText")->GetComponent<Engine::Text>()),
              User().GetNextTitle());
    EXPECT_NEAR(again.GetSceneObject()
                    .Find("titlePanel/newTitleText")
                    ->GetComponent<Engine::RectTransform>()
                    ->GetPivot()
                    .x,
                1, 1e-4f);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(again.GetSceneObject()
                        .Find("titlePanel/track/progressImage")
                        ->GetComponent<Engine::Image>()
                        ->GetFillAmount(),
                    User().Rank().GetProgress());
}

TEST_F(LeaderBoardUITest, OpenedWithoutItsDataItShowsTheRankAsItStands)
{
    LeaderBoardUI& board = Open(std::any(42));
    ASSERT_TRUE(SlideEnds());
    EXPECT_EQ(board.SelfCell()->GetPlayerInfo().rank, User().Rank().currentRank);
    EXPECT_EQ(board.PlayerInfos().size(), 8u);
}

TEST_F(LeaderBoardUITest, TheOwnRowIsTheOneOnScreenWhileTheListIsScrolledAwayAndBack)
{
    LeaderBoardUI& board = Open(LongClimb());
    Engine::ListView& list = *board.ScrollView();
    Engine::SceneObject& content = list.GetContent()->GetSceneObject();
    auto activeRows = [&]
    {
        int n = 0;
        for (std::size_t i = 0; i < content.GetChildCount(); ++i)
            n += content.GetChild(i)->IsActiveSelf() ? 1 : 0;
        return n;
    };
    auto namedSelf = [&]
    {
        int n = 0;
        for (std::size_t i = 0; i < content.GetChildCount(); ++i)
            n += content.GetChild(i)->GetName() == "selfCell" ? 1 : 0;
        return n;
    };
    // The slide has ended and the floating row is settling: the list is dragged to its last two
    // rows, so most rows are put away and not used again.
    ASSERT_TRUE(RunUntil([&] { return board.SelfRank() == 1000; }, 400));
    ASSERT_FALSE(board.ScrollFinished());
    const float away = list.GetCellSize() * static_cast<float>(list.GetItemCount() - 2);
    list.SetContentPosition({list.GetContentPosition().x, away});
    ASSERT_TRUE(SlideEnds());
    EXPECT_EQ(activeRows(), list.GetVisibleRange().Count()) << "a row the list put away was shown again";
    EXPECT_EQ(board.SelfCell(), nullptr) << "the player's row is not on screen";
    EXPECT_EQ(namedSelf(), 0);

    // Back at the new rank: one row, on screen, is the player's, with the new total.
    list.ScrollToIndex(2);
    RankCell* self = board.SelfCell();
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(self->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(self->GetPlayerInfo().rank, 1000);
    EXPECT_EQ(TextOf(self->ScoreText()), "900");
    EXPECT_EQ(namedSelf(), 1);
    EXPECT_EQ(activeRows(), list.GetVisibleRange().Count());

    // Away again.
    list.SetContentPosition({list.GetContentPosition().x, away});
    EXPECT_EQ(board.SelfCell(), nullptr);
    EXPECT_EQ(namedSelf(), 0);
}

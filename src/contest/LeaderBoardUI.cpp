// LeaderBoardUI: the climb from the old rank to the new one, the title bar, the rename and the close.
#include "contest/LeaderBoardUI.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "contest/RankCell.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/LocalizationComponent.h"
#include "screens/SuccessDialog.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
// The hint swings between its own size and 1.05 times that size, one second each way.
constexpr float kTapPulseScale = 1.05f;
constexpr float kTapPulseDuration = 1.0f;
constexpr float kTitleFillDuration = 1.0f;
constexpr float kTitleStepFillDuration = 2.0f;
constexpr float kTitleChangeDuration = 1.0f;
// The outer two titles start this long after the middle one. The middle title arrives at 1.0 s,
// the third at 0.5 + 0.8 = 1.3 s, and the old one is out at 0.5 + 1.0 = 1.5 s.
constexpr float kTitleChangeDelay = 0.5f;
constexpr float kOldTitleOutDuration = 1.0f;
constexpr float kNewNewTitleDuration = 0.8f;
// The old title leaves by 3 scene units; one is this many canvas units.
constexpr float kOldTitleShift = 3 * 100.0f;
// More places than any ladder has (15000 ranks): a larger climb in the data is cut to this.
constexpr int kMaxUpRank = 20000;
// Rich text around the number. Each step of the count writes the whole string again, so the colour
// tag has to be part of every update.
constexpr const char* kScoreFormat = "<color=#FEFF53>{0}</color>";

// Switches the scene object that carries the component, not the component itself. An unset
// reference is passed over, so callers need no check of their own.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active)
{
    if (T* c = component.Get())
        c->GetSceneObject().SetActive(active);
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (Engine::Text* t = text.Get())
        t->SetText(value);
}

Engine::RectTransform* RectOf(Engine::SceneObject* object)
{
    return object ? object->GetComponent<Engine::RectTransform>() : nullptr;
}

// Null both for an unset reference and for an object without a RectTransform, so one test by the
// caller covers both cases.
template <class T>
Engine::RectTransform* RectOf(const Engine::Ref<T>& component)
{
    T* c = component.Get();
    return c ? c->GetSceneObject().template GetComponent<Engine::RectTransform>() : nullptr;
}

// Rounds to the nearest whole number, halves away from zero. A plain cast would cut 99.9 to 99 and
// leave a count lagging by one for most of its run.
int Rounded(float value)
{
    return static_cast<int>(std::lround(value));
}

// Spaces at either end: ASCII white space, the no-break space and the ideographic space.
std::string TrimSpaces(std::string text)
{
    // Gives the length in bytes of the one space the text starts with, or 0 when it starts with
    // something else or is empty. The text is UTF-8, so a no-break space counts 2 bytes and an
    // ideographic space 3.
    auto leading = [&]() -> std::size_t
    {
        if (text.empty())
            return 0;
        const unsigned char c = static_cast<unsigned char>(text.front());
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            return 1;
        if (text.starts_with("\xC2\xA0"))
            return 2;
        if (text.starts_with("\xE3\x80\x80"))
            return 3;
        return 0;
    };
    auto trailing = [&]() -> std::size_t
    {
        if (text.empty())
            return 0;
        const unsigned char c = static_cast<unsigned char>(text.back());
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            return 1;
        // The whole sequence is compared, because its last byte also ends other characters: "à" is
        // C3 A0 and must not lose its A0.
        if (text.ends_with("\xC2\xA0"))
            return 2;
        if (text.ends_with("\xE3\x80\x80"))
            return 3;
        return 0;
    };
    // One space goes per pass, so mixed kinds are handled in any order: a blank followed by a
    // no-break space loses 1 byte, then 2. Text made only of spaces is emptied here, and the empty
    // test in each lambda then ends both loops.
    while (const std::size_t n = leading())
        text.erase(0, n);
    while (const std::size_t n = trailing())
        text.erase(text.size() - n);
    return text;
}

// The rank record the form reads, or a new player's when there is no user proxy.
UserRankData RankData()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Rank() : UserRankData{};
}
}  // namespace

// The names given here are the ones the template's buttons refer to, so they must change together
// with the template.
LeaderBoardUI::LeaderBoardUI()
{
    RegisterClick("OnClickDone", [this] { OnClickDone(); });
    RegisterClick("OnClickCloseEdit", [this] { OnClickCloseEdit(); });
}

LeaderBoardUI::~LeaderBoardUI() = default;

// Ties each reference to its name in the template. A reference the template does not fill stays
// null, which is why the rest of the class tests each one before use.
void LeaderBoardUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("levelText", levelText);
    v.Field("scoreText", scoreText);
    v.Field("oldTitleText", oldTitleText);
    v.Field("newTitleText", newTitleText);
    v.Field("newnewTitleText", newnewTitleText);
    v.Field("oldTitlePosition", oldTitlePosition);
    v.Field("newTitlePosition", newTitlePosition);
    v.Field("newnewTitlePosition", newnewTitlePosition);
    v.Field("progressImage", progressImage);
    v.Field("closeButton", closeButton);
    v.Field("tapText", tapText);
    v.Field("scrollView", scrollView);
    v.Field("editPnl", editPnl);
    v.Field("field", field);
    v.Field("btnDone", btnDone);
}

void LeaderBoardUI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    if (Engine::ListView* list = scrollView.Get())
    {
        // The renderer is attached only when the template asks for it by this name. Otherwise the
        // form still opens and the log tells why the rows are empty.
        if (list->GetItemRendererBinding() == "OnItemRenderer")
            list->SetItemRenderer([this](int index, Engine::SceneObject& row)
                                  { OnItemRenderer(index, row); });
        else
            Engine::Log::Warning(
                fmt::format("LeaderBoardUI: the list's onItemRenderer is '{0}', not 'OnItemRenderer'; its "
                            "rows stay empty.",
                            list->GetItemRendererBinding()));
    }
    else
        Engine::Log::Warning("LeaderBoardUI: the template has no scrollView; no ranks are listed.");
    // An endless pulse that is not handed to Keep, so OnClose does not kill it and OnOpen has no
    // need to start it again.
    if (Engine::SceneObject* hint = tapText.Get())
        Engine::Tweens::Scale(hint->GetTransform(), kTapPulseScale, kTapPulseDuration)
            ->SetEase(Engine::Ease::InOutSine)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    // The flag keeps a repeated OnInit from adding the listener twice.
    if (Engine::InputField* input = field.Get(); input && !m_FieldWired)
    {
        input->onValueChanged.AddListener(
            Engine::Delegate<void(const std::string&)>::Bind(this, &LeaderBoardUI::OnFieldChanged));
        m_FieldWired = true;
    }
}

// Accepts the data in two forms, the struct itself or a JSON object, and falls back to the
// player's stored record for anything else. A JSON value that is not an object also ends in the
// fallback.
LeaderBoardUIData LeaderBoardUI::ReadData(const UserData& userData)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // form can be tried.
    if (const auto* data = std::any_cast<LeaderBoardUIData>(&userData))
        return *data;
    const UserRankData rank = RankData();
    // As it stands: no climb.
    LeaderBoardUIData data;
    // Both totals get the same value, so a count from one to the other stands still unless the
    // JSON replaces one of them.
    data.lastProgress = rank.GetProgress();
    data.curRank = rank.currentRank;
    data.lastTotalScore = rank.totalScore;
    data.curTotalScore = rank.totalScore;
    if (const auto* json = std::any_cast<nlohmann::json>(&userData); json && json->is_object())
    {
        // The console's form of the record: its members by name, the rest as it stands.
        auto read = [&](const char* key, auto& member)
        {
            const auto it = json->find(key);
            if (it == json->end())
                return;
            if (it->is_number())
                member = it->get<std::remove_reference_t<decltype(member)>>();
            else
                Engine::Log::Warning(fmt::format("LeaderBoardUI: '{0}' should be a number; ignored.", key));
        };
        read("lastProgress", data.lastProgress);
        read("currentScore", data.currentScore);
        read("curRank", data.curRank);
        read("upRank", data.upRank);
        read("lastTotalScore", data.lastTotalScore);
        read("curTotalScore", data.curTotalScore);
        return data;
    }
    Engine::Log::Warning("LeaderBoardUI: opened without LeaderBoardUIData; the rank shows as it stands.");
    return data;
}

// Everything shown is set up anew here, since the same form can be opened again after a close. The
// data is read and its climb limited first, because the titles, the rival list and the slide all
// work from m_Data.
void LeaderBoardUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Counted up before anything is scheduled, so that the callbacks below carry the number of
    // this opening.
    ++m_Generation;
    m_Open = true;
    m_Data = ReadData(userData);
    // The list must reach from the new rank − 4 (never below 0) to the old rank + 3.
    const int upRank =
        std::clamp(m_Data.upRank, 0, std::min(kMaxUpRank, std::max(0, m_Data.curRank - UpViewHalf)));
    if (upRank != m_Data.upRank)
    {
        Engine::Log::Warning(
            fmt::format("LeaderBoardUI: a climb of {0} places from rank {1} is taken as {2}.", m_Data.upRank,
                        m_Data.curRank, upRank));
        m_Data.upRank = upRank;
    }

    ShowLevel();

    Engine::World& world = GetWorld();
    const int generation = m_Generation;
    if (Engine::Button* close = closeButton.Get())
    {
        // The player can't close the form during the first two seconds. The generation test
        // matters on a quick reopening: a timer left from the earlier opening would otherwise free
        // the button too soon.
        close->SetInteractable(false);
        world.GetTimers().Once(
            CloseButtonDelay,
            [this, generation]
            {
                if (Engine::Button* button = closeButton.Get(); button && IsCurrent(generation))
                    button->SetInteractable(true);
            },
            this);
    }

    // This count runs on the player's stored record, while the rows and the floating row count
    // between the totals in m_Data.
    const UserRankData rank = RankData();
    SetText(scoreText, fmt::format(kScoreFormat, rank.lastTotalScore));
    Keep(Engine::Tweens::Value(*this, static_cast<float>(rank.lastTotalScore),
                               static_cast<float>(rank.totalScore), ScoreCountDuration,
                               [this](float value)
                               { SetText(scoreText, fmt::format(kScoreFormat, Rounded(value))); }));

    ShowTitles();

    // One entry for each rank from the first to the last. An old rank of 100 and a climb of 10
    // give 10 + 4 + 3 + 1 = 18 entries from rank 86, thus 86 to 103.
    const int count = m_Data.upRank + UpViewHalf + DownViewHalf + 1;
    // Must stay the same formula as Min in UpdateRank, because rows and ranks are converted into
    // each other through Min.
    const int startRank = m_Data.curRank - UpViewHalf - m_Data.upRank;
    if (const UserProxy* user = ProxyManager::UserProxy())
        playerInfos = user->GetFakeUserNameList(count, startRank);
    else
        playerInfos.clear();

    // Read before UpdateRank, whose delayed positioning and the later slide both multiply by it.
    cellSizeY = scrollView ? scrollView->GetCellSize() : 0;
    // Until FinishSlide sets this again, ShowEdit refuses to open and the player's row is drawn
    // with the old total.
    scrollFinish = false;
    UpdateRank(m_Data.curRank, m_Data.upRank);
    CPAdManager::hideBannerAD();
    SetActive(editPnl, false);
}

// A running Olympic event, seen by an id above 0, replaces the level number with a fixed text.
void LeaderBoardUI::ShowLevel()
{
    Engine::Text* text = levelText.Get();
    if (!text)
        return;
    const PlayerManager* level = PlayerManager::Instance();
    if (level && level->OlympicId() > 0)
    {
        text->SetText(OlympicLevelText);
        return;
    }
    const UserProxy* user = ProxyManager::UserProxy();
    // The number shown is one below the stored level: level 8 shows 7. Without a user proxy it is
    // 0.
    const int played = (user ? user->Level() : 1) - 1;
    Framework::LocalizationComponent* dictionary = UIExtension::FindService(GameEntry::Localization);
    // Without the localization service the bare number is shown.
    text->SetText(dictionary ? dictionary->GetString(LevelTextKey, played) : std::to_string(played));
}

void LeaderBoardUI::ShowTitles()
{
    const UserProxy* user = ProxyManager::UserProxy();
    const UserRankData rank = RankData();
    // The title change moves this pivot to the left edge, so a later opening has to put it back to
    // the right edge.
    if (Engine::RectTransform* rect = RectOf(newTitleText))
        rect->SetPivot({1, 1});
    // Puts all three texts back on their anchors, undoing what the title change of an earlier
    // opening moved. A text or anchor that is missing is skipped.
    const std::pair<Engine::Ref<Engine::Text>*, Engine::Ref<Engine::SceneObject>*> places[] = {
        {&oldTitleText, &oldTitlePosition},
        {&newTitleText, &newTitlePosition},
        {&newnewTitleText, &newnewTitlePosition}};
    for (const auto& [text, anchor] : places)
        if (Engine::RectTransform* rect = RectOf(*text))
            if (Engine::RectTransform* at = RectOf(anchor->Get()))
                rect->SetAnchoredPosition(at->GetAnchoredPosition());
    Engine::Image* bar = progressImage.Get();
    if (bar)
        bar->SetFillAmount(m_Data.lastProgress);

    // Progress other than 0 means the player is still inside a title step: the bar just runs from
    // the old progress to the new one, and the third title stays blank.
    if (rank.currentTitleProgress != 0)
    {
        SetText(oldTitleText, user ? user->GetTitle() : std::string());
        SetText(newTitleText, user ? user->GetNextTitle() : std::string());
        SetText(newnewTitleText, {});
        if (bar)
            Keep(Engine::Tweens::Fill(*bar, rank.GetProgress(), kTitleFillDuration));
        return;
    }
    // A title step was just completed: the bar fills up, and the next title takes the old one's place.
    SetText(oldTitleText, user ? user->GetLastTitle() : std::string());
    SetText(newTitleText, user ? user->GetTitle() : std::string());
    SetText(newnewTitleText, user ? user->GetNextTitle() : std::string());
    if (!bar)
        return;
    const int generation = m_Generation;
    // Only once the bar is full do the titles move. The completion callback checks the generation,
    // since the form may have been closed in the meantime.
    Keep(Engine::Tweens::Fill(*bar, 1, kTitleStepFillDuration)
             ->OnComplete(
                 [this, generation]
                 {
                     if (!IsCurrent(generation))
                         return;
                     // Emptied in one step, as the new title starts with no progress.
                     if (Engine::Image* fill = progressImage.Get())
                         fill->SetFillAmount(0);
                     Engine::RectTransform* newRect = RectOf(newTitleText);
                     Engine::RectTransform* oldAnchor = RectOf(oldTitlePosition.Get());
                     Engine::RectTransform* newAnchor = RectOf(newTitlePosition.Get());
                     if (newRect && oldAnchor)
                     {
                         // Pivot and position run together over the same time and curve. The text
                         // goes from having its right edge on the new title's anchor to having its
                         // left edge on the old title's anchor. InOutBack overshoots both ends a
                         // little on the way.
                         Keep(Engine::Tweens::Value(*this, newRect->GetPivot().x, 0.0f, kTitleChangeDuration,
                                                    [newRect](float x) {
                                                        newRect->SetPivot({x, newRect->GetPivot().y});
                                                    })
                                  ->SetEase(Engine::Ease::InOutBack));
                         Keep(Engine::Tweens::Value(
                                  *this, newRect->GetAnchoredPosition().x, oldAnchor->GetAnchoredPosition().x,
                                  kTitleChangeDuration,
                                  [newRect](float x) {
                                      newRect->SetAnchoredPosition({x, newRect->GetAnchoredPosition().y});
                                  })
                                  ->SetEase(Engine::Ease::InOutBack));
                     }
                     // Start and end are read once, when the tween is made, so the old title
                     // leaves by exactly 300 units from where it stands now.
                     if (Engine::RectTransform* oldRect = RectOf(oldTitleText))
                         Keep(Engine::Tweens::Value(
                                  *this, oldRect->GetAnchoredPosition().x,
                                  oldRect->GetAnchoredPosition().x - kOldTitleShift, kOldTitleOutDuration,
                                  [oldRect](float x) {
                                      oldRect->SetAnchoredPosition({x, oldRect->GetAnchoredPosition().y});
                                  })
                                  ->SetDelay(kTitleChangeDelay));
                     // The third title takes the place the middle one has left. Its pivot is not
                     // touched.
                     if (Engine::RectTransform* nextRect = RectOf(newnewTitleText); nextRect && newAnchor)
                         Keep(Engine::Tweens::Value(
                                  *this, nextRect->GetAnchoredPosition().x,
                                  newAnchor->GetAnchoredPosition().x, kNewNewTitleDuration,
                                  [nextRect](float x) {
                                      nextRect->SetAnchoredPosition({x, nextRect->GetAnchoredPosition().y});
                                  })
                                  ->SetDelay(kTitleChangeDelay));
                 }));
}

// Without a list this is 0, so the position formulas stay usable.
float LeaderBoardUI::HalfListHeight() const
{
    return scrollView ? scrollView->GetViewHeight() / 2 : 0;
}

// Sets the range of ranks and opens the list at the old rank. Min is the rank of item 0, and an
// item's index is its rank less Min: rank 100 with Min 86 is item 14.
void LeaderBoardUI::UpdateRank(int curRank, int upRank)
{
    selfRank = curRank;
    upselfRank = upRank;
    Min = curRank - upRank - UpViewHalf;
    Max = curRank + DownViewHalf;
    // The row of an earlier opening must not be taken for the player's; OnItemRenderer sets it
    // again when it draws the right rank.
    selfCell.Reset();
    Init = false;
    Engine::ListView* list = scrollView.Get();
    if (!list)
        return;
    Engine::UILayout::Rebuild(GetSceneObject());
    list->SetContentPosition({ContentX, 0});
    // The count comes from the entries actually received, not from Min and Max, so without a user
    // proxy the list is simply empty.
    list->SetItemCount(static_cast<int>(playerInfos.size()));
    const int generation = m_Generation;
    // The position is set after a short delay and a second layout pass, because the formula needs
    // the view's height.
    GetWorld().GetTimers().Once(
        PositionDelay,
        [this, generation]
        {
            Engine::ListView* view = scrollView.Get();
            if (!view || !IsCurrent(generation))
                return;
            Engine::UILayout::Rebuild(GetSceneObject());
            // The +1 counts the rows down to and including the old rank. With rows of 100, a view
            // of 800, rank 100 and Min 86 this is 100 * 15 - 400 = 1100.
            view->SetContentPosition(
                {ContentX, cellSizeY * static_cast<float>(selfRank - Min + 1) - HalfListHeight()});
            // On the global runner: Close stops the form's own routines, not this one.
            m_FindSelf =
                GetWorld().GetRoutines().StartRoutine(FindSelf(Engine::Ref<LeaderBoardUI>(this), generation));
        },
        this);
}

void LeaderBoardUI::OnItemRenderer(int index, Engine::SceneObject& row)
{
    RankCell* cell = row.GetComponent<RankCell>();
    if (!cell || index < 0 || index >= static_cast<int>(playerInfos.size()))
        return;
    const PlayerInfo& info = playerInfos[static_cast<std::size_t>(index)];
    // The player's row is found by rank, not by index. Setting selfRank to another value and
    // refreshing the list is therefore enough to move or remove the mark.
    const bool self = info.rank == selfRank;
    cell->SetInfo(info);
    // Set on every draw, as the list uses the same row objects for different ranks.
    cell->EditClickCB = [this](RankCell& edited) { ShowEdit(edited); };
    cell->SetIsSelf(self);
    // Named for the console and tests: "selfCell" for the player's row, "rank<N>" for a rival's.
    row.SetName(self ? "selfCell" : fmt::format("rank{0}", info.rank));
    if (self)
    {
        selfCell.Reset(cell);
        // Kept for MakeExtract, which fills the floating row from it.
        selfRankData = info;
        Init = true;
        cell->SetScoreText(scrollFinish ? m_Data.curTotalScore : m_Data.lastTotalScore);
    }
    else if (selfCell.Get() == cell)
        selfCell.Reset();  // the player's row was handed to another rank
}

RankCell* LeaderBoardUI::OwnRow() const
{
    RankCell* cell = selfCell.Get();
    const Engine::ListView* list = scrollView.Get();
    // The list puts rows away without a word: the row last drawn for the player is theirs only
    // while the list still shows it at their index (ranks run from Min, one per item).
    if (!cell || !list || list->GetRow(selfRank - Min) != &cell->GetSceneObject())
        return nullptr;
    return cell;
}

// Static, with the form held by reference instead of through this, because the routine can outlive
// the form. After each wait the reference and the generation are checked again before anything is
// touched.
Engine::Routine LeaderBoardUI::FindSelf(Engine::Ref<LeaderBoardUI> self, int generation)
{
    for (;;)
    {
        LeaderBoardUI* form = self.Get();
        if (!form || !form->IsCurrent(generation))
            co_return;
        if (form->OwnRow())
            break;
        // The list may not have drawn the player's row yet, so it is looked for once per frame.
        // Closing the form ends the search.
        co_await Engine::NextFrame();
    }
    self->MakeExtract();
    co_await Engine::NextFrame();
    if (LeaderBoardUI* form = self.Get(); form && form->IsCurrent(generation))
        form->Slide();
}

// Builds the floating row from the list's template and lays it exactly over the player's row. It
// is a child of the form, not of the list, so it stays in place while the list slides beneath it.
void LeaderBoardUI::MakeExtract()
{
    RankCell* own = OwnRow();
    Engine::ListView* list = scrollView.Get();
    Engine::SceneObject* pattern = list ? list->GetItemTemplate() : nullptr;
    if (!own || !pattern)
        return;
    // The size and position of the player's row are read below, so the layout has to be up to
    // date.
    Engine::UILayout::Rebuild(GetSceneObject());
    if (RankCell* old = extract.Get())
        GetWorld().Destroy(&old->GetSceneObject());
    Engine::SceneObject* copy = GetWorld().Instantiate(*pattern, &GetSceneObject());
    RankCell* cell = copy ? copy->GetComponent<RankCell>() : nullptr;
    if (!cell)
    {
        Engine::Log::Warning("LeaderBoardUI: the list's row template has no RankCell; no floating row.");
        return;
    }
    copy->SetName("extract");
    Engine::RectTransform* rect = copy->GetComponent<Engine::RectTransform>();
    const Engine::RectTransform* ownRect = own->GetSceneObject().GetComponent<Engine::RectTransform>();
    if (rect && ownRect)
    {
        // With both anchors at one point the size delta is the size itself. Stretched anchors
        // would make it relative to the parent, and the copy would get the wrong size.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot(ownRect->GetPivot());
        rect->SetSizeDelta({ownRect->GetRect().width, ownRect->GetRect().height});
    }
    copy->SetActive(true);
    copy->GetTransform().SetPosition(own->GetTransform().GetPosition());
    cell->SetInfo(selfRankData);
    cell->EditClickCB = [this](RankCell& edited) { ShowEdit(edited); };
    cell->SetIsSelf(true);
    // The slide counts on from this value, so the row starts with the old total whatever its info
    // holds.
    cell->SetScoreText(m_Data.lastTotalScore);
    extract.Reset(cell);
}

// Runs in order: the floating row grows, the player's mark leaves the list, rank, score and list
// move together, then the new rank is set. With a climb of 0 the sequence still runs, since its
// end is what leads to FinishSlide and allows renaming.
void LeaderBoardUI::Slide()
{
    RankCell* floating = extract.Get();
    Engine::ListView* list = scrollView.Get();
    if (!floating || !list)
        return;
    const int oldRank = selfRank;
    const int newRank = oldRank - upselfRank;
    const Engine::Vector2 start = list->GetContentPosition();
    // newRank - Min is always 4, the rows above the new rank. With rows of 150 and a view of 800
    // the target is 600 - 400 = 200; with rows of 90 it would be -40, and the max keeps the list
    // at its top.
    const Engine::Vector2 target{
        ContentX, std::max(0.0f, cellSizeY * static_cast<float>(newRank - Min) - HalfListHeight())};
    const int generation = m_Generation;
    auto sequence = Engine::Tweens::Sequence(*this);
    sequence->Append(Engine::Tweens::Scale(floating->GetTransform(), ExtractScale, ExtractScaleDuration));
    sequence->AppendCallback(
        [this, generation]
        {
            if (!IsCurrent(generation))
                return;
            // The floating row stands for the player while the list slides: no row shows them.
            selfRank = -1;
            if (Engine::ListView* view = scrollView.Get())
                view->RefreshCells();
        });
    sequence->Append(Engine::Tweens::Value(*this, static_cast<float>(oldRank), static_cast<float>(newRank),
                                           SlideDuration,
                                           [this](float rank)
                                           {
                                               if (RankCell* cell = extract.Get())
                                                   cell->SetRankText(Rounded(rank));
                                           })
                         ->SetEase(Engine::Ease::OutCubic));
    // Join starts this with the rank count before it. All three tweens share duration and curve,
    // so the numbers and the list reach their ends at the same moment.
    sequence->Join(Engine::Tweens::Value(*this, static_cast<float>(m_Data.lastTotalScore),
                                         static_cast<float>(m_Data.curTotalScore), SlideDuration,
                                         [this](float score)
                                         {
                                             if (RankCell* cell = extract.Get())
                                                 cell->SetScoreText(Rounded(score));
                                         })
                       ->SetEase(Engine::Ease::OutCubic));
    // The two coordinates travel in a Vector3 whose z stays 0 and is dropped when the position is
    // set.
    sequence->Join(Engine::Tweens::Value(*this, Engine::Vector3(start.x, start.y, 0),
                                         Engine::Vector3(target.x, target.y, 0), SlideDuration,
                                         [this](Engine::Vector3 position)
                                         {
                                             if (Engine::ListView* view = scrollView.Get())
                                                 view->SetContentPosition({position.x, position.y});
                                         })
                       ->SetEase(Engine::Ease::OutCubic));
    sequence->AppendCallback(
        [this, generation, newRank]
        {
            if (!IsCurrent(generation))
                return;
            // Must come before EndSlide, whose refresh and OwnRow both look for the player at
            // selfRank.
            selfRank = newRank;
            EndSlide();
        });
    // Only the sequence is kept; killing it in OnClose stops the steps inside it as well.
    Keep(sequence);
}

// Redraws the list with the player at the new rank, then shrinks the floating row back to normal
// size. Without a floating row there is nothing to animate, and it goes straight to FinishSlide.
void LeaderBoardUI::EndSlide()
{
    if (Engine::ListView* view = scrollView.Get())
        view->RefreshCells();
    RankCell* floating = extract.Get();
    RankCell* own = OwnRow();
    if (!floating)
    {
        FinishSlide();
        return;
    }
    auto sequence = Engine::Tweens::Sequence(*this);
    sequence->Append(Engine::Tweens::Scale(floating->GetTransform(), 1.0f, ExtractScaleDuration));
    if (own)
    {
        // The floating row settles onto the row that now shows the player.
        Engine::UILayout::Rebuild(GetSceneObject());
        sequence->Join(Engine::Tweens::Move(floating->GetTransform(), own->GetTransform().GetPosition(),
                                            ExtractScaleDuration));
        // Hidden while the floating row moves onto it, or the player would be seen twice. Its
        // position is read before this, and FinishSlide shows it again.
        own->GetSceneObject().SetActive(false);
    }
    const int generation = m_Generation;
    sequence->AppendCallback(
        [this, generation]
        {
            if (IsCurrent(generation))
                FinishSlide();
        });
    Keep(sequence);
}

// Swaps the floating row for the real one. The real row was drawn while scrollFinish was still
// false and so has the old total, which is why the new one is written here.
void LeaderBoardUI::FinishSlide()
{
    if (RankCell* own = OwnRow())
    {
        own->GetSceneObject().SetActive(true);
        own->SetScoreText(m_Data.curTotalScore);
    }
    // Only hidden; OnClose destroys it.
    SetActive(extract, false);
    // From now on a redraw of the player's row shows the new total, and ShowEdit opens the panel.
    scrollFinish = true;
}

bool LeaderBoardUI::IsEditing() const
{
    const Engine::SceneObject* panel = editPnl.Get();
    return panel && panel->IsActiveSelf();
}

void LeaderBoardUI::ShowEdit(RankCell& row)
{
    if (!scrollFinish)
        return;  // the name is changed on the row the slide ends at
    SetActive(editPnl, true);
    // Remembered for OnClickDone, which updates this row after the rename.
    rankCell.Reset(&row);
    if (Engine::InputField* input = field.Get())
    {
        input->SetText("");
        // The focus, as a tap on the field gives it; a selection left from the panel's last
        // showing no longer focuses (the field lost it when the panel was hidden).
        if (Engine::EventSystem* events = Engine::EventSystem::GetCurrent(GetWorld());
            events && !input->IsFocused())
        {
            if (events->GetSelected() == &input->GetSceneObject())
                events->SetSelected(nullptr);
            events->SetSelected(&input->GetSceneObject());
        }
    }
    // Called directly so that the Done button is off for the empty field even if setting the text
    // raised no change event.
    OnFieldChanged({});
}

// Uses the same trimming as OnClickDone, so the button is on just for text that would be taken: "
// Ann " turns it on, three blanks do not.
void LeaderBoardUI::OnFieldChanged(const std::string& text)
{
    if (Engine::Button* done = btnDone.Get())
        done->SetInteractable(!TrimSpaces(text).empty());
}

// Without an input field the name counts as blank. The panel closes in either case; only a name
// with something in it is stored.
void LeaderBoardUI::OnClickDone()
{
    const Engine::InputField* input = field.Get();
    const std::string name = TrimSpaces(input ? input->GetText() : std::string());
    if (name.empty())
        Engine::Log::Info(fmt::format("LeaderBoardUI: a blank name is not taken; the name stays '{0}'.",
                                      UserProxy::UserName()));
    else
        UserProxy::SetUserName(name);
    SetActive(editPnl, false);
    // The reference may have become null since the panel was opened, so it is tested again.
    if (RankCell* row = rankCell.Get())
        row->SetIsSelf(true);
}

void LeaderBoardUI::OnClickCloseEdit()
{
    SetActive(editPnl, false);
}

// Holds a tween so that OnClose can kill it. Finished ones are dropped on each call, which keeps
// the list short, and a null handle is ignored.
void LeaderBoardUI::Keep(Engine::TweenHandle tween)
{
    std::erase_if(m_Tweens, [](const Engine::TweenHandle& t) { return !t || !t->IsActive(); });
    if (tween)
        m_Tweens.push_back(std::move(tween));
}

void LeaderBoardUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Done before the tweens are killed, so that IsCurrent is already false for any callback that
    // still fires, now or later.
    m_Open = false;
    ++m_Generation;
    for (const Engine::TweenHandle& tween : m_Tweens)
        if (tween && tween->IsActive())
            tween->Kill();
    m_Tweens.clear();
    // The search runs on the world's runner and has to be stopped by hand.
    if (m_FindSelf)
        GetWorld().GetRoutines().StopRoutine(m_FindSelf);
    m_FindSelf = {};
    // The floating row belongs to this opening only; the next one builds its own.
    if (RankCell* floating = extract.Get())
        GetWorld().Destroy(&floating->GetSceneObject());
    extract.Reset();
    if (Engine::ListView* list = scrollView.Get())
        list->Clear();
    selfCell.Reset();
    rankCell.Reset();
    Init = false;
    SetActive(editPnl, false);
    // On shutdown the clean-up above is all: no banner, no interstitial and no success dialog.
    if (isShutdown)
        return;

    CPAdManager::showBannerAD(AdsTuKey::walk_level_banner_M);
    // Copied into a local and captured by value, so the callback of the advertisement does not
    // need the form any more.
    const float coin = static_cast<float>(m_Data.currentScore);
    // In this interval group the success flow goes on from the advertisement's callback, whatever
    // result it reports. In the other groups it goes on at once. Exactly one of the two paths must
    // start it.
    if (ABTestManager::Interval == ABTestManager::InterstitialInterval::Experience2)
        CPAdManager::showInterstitialAD(
            AdsTuKey::walk_level_finish_get_F,
            [coin](const std::string&, bool) { SuccessDialog::CheckOpenSuccessForm(coin, true); },
            CPAdManager::InterstitialValType::ValTypeFinshLevel3);
    else
        SuccessDialog::CheckOpenSuccessForm(coin, true);
}

}  // namespace Mirova

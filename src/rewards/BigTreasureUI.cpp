// BigTreasureUI: the host's greeting, the chest opened by ad and the coin prize.
#include "rewards/BigTreasureUI.h"

#include <string>
#include <vector>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/TweenSequence.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "rewards/RewardForms.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "shell/MessageManager.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
using RewardForms::SetActive;

// For references to components, which are switched through the scene object they sit on. An empty
// reference is skipped, so a template without the widget still works.
template <class T>
void SetActive(const Engine::Ref<T>& widget, bool active)
{
    if (T* w = widget.Get())
        w->GetSceneObject().SetActive(active);
}
}  // namespace

BigTreasureUI::BigTreasureUI()
{
    RegisterClick("OnClickOpen", [this] { OnClickOpen(); });
    RegisterClick("OnClickNoThanks", [this] { OnClickNoThanks(); });
}

void BigTreasureUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("headImage", headImage);
    v.Field("talkImage", talkImage);
    v.Field("tipsText", tipsText);
    v.Field("boxSpine", boxSpine);
    v.Field("NoButton", NoButton);
    v.Field("OpenButton", OpenButton);
    v.Field("lightEffect", lightEffect);
}

// The array is copied because the picker takes a vector. If the picker yields nothing, the first
// amount, 1000, is paid. Passing a range lets the caller control the draw.
int BigTreasureUI::PickRewardCoin(const CUtility::Math::RandomRange& range)
{
    const std::vector<int> coins(REWARD_COIN.begin(), REWARD_COIN.end());
    return CUtility::Math::RandomFromList(coins, range).value_or(REWARD_COIN.front());
}

void BigTreasureUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Clears ids left from an earlier showing. The reward callback ignores a reward while
    // m_RewardTimer is set, so a stale id would keep the chest shut.
    CancelTimers();
    const std::vector<int> keys(tipsTexts.begin(), tipsTexts.end());
    const int key = CUtility::Math::RandomFromList(keys).value_or(tipsTexts.front());
    // The dictionary is keyed by the number as text, such as "5013". Without the text widget or
    // the dictionary the old tip stays.
    if (Engine::Text* tips = tipsText.Get())
        if (const Framework::LocalizationComponent* dictionary =
                UIExtension::FindService(GameEntry::Localization))
            tips->SetText(dictionary->GetString(std::to_string(key)));
    // The steps run one after another: a 0.3 s wait, a 0.5 s fade of the head and a 0.5 s growth
    // of the bubble, 1.3 s in all. A missing widget drops its step and shortens the total.
    auto greeting = Engine::Tweens::Sequence(*this);
    greeting->AppendInterval(0.3f);
    if (Engine::Image* head = headImage.Get())
    {
        // A fade left from an earlier showing would go on writing the alpha, so it is ended before
        // the start value is set. The bubble's scale below is treated the same way.
        Engine::Tweens::KillTweensOf(*head);
        head->SetAlpha(0);
        greeting->Append(Engine::Tweens::Fade(*head, 1.0f, 0.5f));
    }
    if (Engine::SceneObject* talk = talkImage.Get())
    {
        Engine::Tweens::KillTweensOf(talk->GetTransform());
        talk->GetTransform().SetLocalScale({0, 0, 1});
        greeting->Append(Engine::Tweens::Scale(talk->GetTransform(), 1.0f, 0.5f));
    }
    // Undoes what a granted reward hid in an earlier showing, and turns off the light it switched
    // on.
    SetActive(tipsText, true);
    SetActive(headImage, true);
    SetActive(talkImage, true);
    SetActive(NoButton, true);
    SetActive(OpenButton, true);
    SetActive(lightEffect, false);
    // A fresh showing starts from the closed chest, also the first one (the skeleton plays
    // nothing by itself).
    PlayIdle();
}

void BigTreasureUI::OnClickOpen()
{
    // The chest opens from the reward callback, not from the click. The ad may end after the form
    // is gone, so the callback holds a reference it can test instead of a bare pointer.
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_big_box_R, {}, {}, {},
                                [self = Engine::Ref<BigTreasureUI>(this)](const std::string&, const AdReward&)
                                {
                                    BigTreasureUI* form = self.Get();
                                    // A set reward timer means this showing has already been
                                    // rewarded, so a repeated callback neither replays the opening
                                    // nor pays twice.
                                    if (!form || form->m_RewardTimer != Engine::kNoTimer)
                                        return;
                                    // "open" plays once, and its end callback starts the looping
                                    // "openidle" on the same track, so the lid stays up while the
                                    // popup is shown.
                                    if (Engine::SkeletonAnimation* box = form->boxSpine.Get())
                                        box->SetAnimation(BoxTrack, "open", false,
                                                          [box]
                                                          { box->SetAnimation(BoxTrack, "openidle", true); });
                                    SetActive(form->tipsText, false);
                                    SetActive(form->headImage, false);
                                    SetActive(form->talkImage, false);
                                    SetActive(form->NoButton, false);
                                    SetActive(form->OpenButton, false);
                                    Engine::TimerManager& timers = form->GetWorld().GetTimers();
                                    form->m_LightTimer = timers.Once(
                                        LightDelay,
                                        [form]
                                        {
                                            // Cleared on firing, unlike the reward timer, because
                                            // nothing uses this id as a marker afterwards.
                                            form->m_LightTimer = Engine::kNoTimer;
                                            SetActive(form->lightEffect, true);
                                        },
                                        form);
                                    // Both timers start together, so the popup comes at 1 s, 0.7 s
                                    // after the light.
                                    form->m_RewardTimer = timers.Once(
                                        RewardDelay,
                                        [form]
                                        {
                                            // m_RewardTimer keeps its id after firing: a late second reward
                                            // of this showing opens nothing more.
                                            const Engine::Ref<BigTreasureUI> owner(form);
                                            // The amount is drawn when the timer fires. The form
                                            // stays open behind the popup and closes from the
                                            // popup's callback, which tests its reference in case
                                            // the form has gone by then.
                                            MessageManager::Instance().GeneralRewardDialog(
                                                ItemPropId::Coin, PickRewardCoin(), true, {},
                                                [owner]
                                                {
                                                    if (BigTreasureUI* f = owner.Get())
                                                        f->Close();
                                                },
                                                true);
                                        },
                                        form);
                                });
}

void BigTreasureUI::OnClickNoThanks()
{
    Close();
}

void BigTreasureUI::OnClose(bool isShutdown, const UserData& userData)
{
    // Cancelled first so that neither the light nor the popup can appear for a form that is
    // closing.
    CancelTimers();
    GuiForm::OnClose(isShutdown, userData);
    PlayIdle();
}

// Uses the same track as "open" and "openidle", so it takes the place of either and the chest
// looks closed again.
void BigTreasureUI::PlayIdle()
{
    if (Engine::SkeletonAnimation* box = boxSpine.Get())
        box->SetAnimation(BoxTrack, "idle", true);
}

// Also rearms the reward check, since m_RewardTimer goes back to kNoTimer. That id is kept after
// firing, so Cancel can be called for a timer that has already run.
void BigTreasureUI::CancelTimers()
{
    Engine::TimerManager& timers = GetWorld().GetTimers();
    for (Engine::TimerId* id : {&m_LightTimer, &m_RewardTimer})
    {
        if (*id != Engine::kNoTimer)
            timers.Cancel(*id);
        *id = Engine::kNoTimer;
    }
}

}  // namespace Mirova

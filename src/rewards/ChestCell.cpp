// ChestCell: the flips between face up and face down, the ad badge and the click while idle.
#include "rewards/ChestCell.h"

#include <fmt/format.h>

#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TweenSequence.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/GameConstants.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{

// Returns string literals, so the caller has nothing to free. A value outside the listed states
// gives "?".
const char* ChestBallStatusName(ChestBallStatus status)
{
    switch (status)
    {
        case ChestBallStatus::None:
            return "None";
        case ChestBallStatus::ShowReward:
            return "ShowReward";
        case ChestBallStatus::Turn:
            return "Turn";
        case ChestBallStatus::Moving:
            return "Moving";
        case ChestBallStatus::Idle:
            return "Idle";
        case ChestBallStatus::Opened:
            return "Opened";
    }
    return "?";
}

void ChestCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("contentRoot", contentRoot);
    v.Field("chest_back", chest_back);
    v.Field("chest_front", chest_front);
    v.Field("cnt", cnt);
    v.Field("icon", icon);
    v.Field("ad", ad);
    v.Field("bgImage", bgImage);
}

void ChestCell::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &ChestCell::OnButtonClick));
    // A background assigned in the template wins; the Image on the cell's own object is used when
    // none was set.
    if (!bgImage.Get())
        bgImage.Reset(GetSceneObject().GetComponent<Engine::Image>());
}

void ChestCell::OnDisable()
{
    // Flip creates its sequence with the cell as target, so this one call ends a running flip.
    Engine::Tweens::KillTweensOf(*this);
}

// The row is stored even when null, but then the count and icon keep what they showed before. A
// row with Num 3 shows "X3".
void ChestCell::SetReward(const DRRewardRnd* row)
{
    m_reward = row;
    if (!row)
        return;
    if (Engine::Text* text = cnt.Get())
        text->SetText(fmt::format("X{0}", row->Num));
    if (Engine::Image* image = icon.Get())
        SpriteAtlasManager::Instance().SetSprite(*image, AtlasID::NewReward, row->ImageName);
}

// The status changes at once while a flip takes time, so a cell counts as Opened before its front
// is visible. None, Moving and Idle touch just the status and the badge and let a running flip
// finish.
void ChestCell::ChangeState(ChestBallStatus s)
{
    m_Status = s;
    switch (s)
    {
        case ChestBallStatus::Opened:
            Flip(chest_front, 1);
            break;
        case ChestBallStatus::Turn:
            Flip(chest_back, 0);
            break;
        // Shows the prize face up without a turn. The running flip is ended first, or its midpoint
        // callback could still change the sprite and hide the content.
        case ChestBallStatus::ShowReward:
            Engine::Tweens::KillTweensOf(*this);
            if (Engine::Image* bg = bgImage.Get())
                bg->SetSprite(bg->GetAtlas(), chest_front);
            if (Engine::SceneObject* content = contentRoot.Get())
            {
                content->SetActive(true);
                content->GetTransform().SetLocalScale({1, 1, 1});
            }
            GetTransform().SetLocalEulerAngles({0, 0, 0});
            break;
        default:
            break;
    }
    if (Engine::SceneObject* badge = ad.Get())
        badge->SetActive(s == ChestBallStatus::Idle);
}

// Turns the cell edge-on, swaps the face there and turns it back. Opened passes scale 1, so the
// content is switched on at the midpoint and grows; Turn passes 0, so it is switched off at the
// midpoint.
void ChestCell::Flip(const std::string& sprite, float contentScale)
{
    Engine::Tweens::KillTweensOf(*this);
    auto flip = Engine::Tweens::Sequence(*this);
    flip->Append(Engine::Tweens::LocalRotate(GetTransform(), {0, 90, 0}, HalfTurnSeconds)
                     ->SetEase(Engine::Ease::Linear));
    // Face down the prize is also hidden, not only scaled away: a text keeps its glyphs at scale 0.
    flip->AppendCallback(
        [this, sprite, contentScale]
        {
            if (Engine::Image* bg = bgImage.Get())
                bg->SetSprite(bg->GetAtlas(), sprite);
            if (Engine::SceneObject* content = contentRoot.Get())
                content->SetActive(contentScale > 0);
        });
    flip->Append(Engine::Tweens::LocalRotate(GetTransform(), {0, 0, 0}, HalfTurnSeconds)
                     ->SetEase(Engine::Ease::Linear));
    // Joined to the second half-turn, so the scaling starts once the new face is in place. It has
    // its own duration, ContentSeconds.
    if (Engine::SceneObject* content = contentRoot.Get())
        flip->Join(Engine::Tweens::Scale(content->GetTransform(), contentScale, ContentSeconds)
                       ->SetEase(Engine::Ease::Linear));
}

const std::string& ChestCell::FaceSprite() const
{
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    const Engine::Image* bg = bgImage.Get();
    return bg ? bg->GetSprite() : none;
}

void ChestCell::OnButtonClick()
{
    // Clicks count in Idle alone, which keeps a cell from being chosen while it is shown, turned,
    // moved or already opened. The callback may be unset.
    if (m_Status == ChestBallStatus::Idle && clickCallBack)
        clickCallBack(this);
}

}  // namespace Mirova

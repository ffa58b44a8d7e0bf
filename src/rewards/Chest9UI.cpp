// Chest9UI: the chest's idle loop, its opening and reveal, and its click.
#include "rewards/Chest9UI.h"

#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TweenSequence.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{
namespace
{
// Depth stays at 1 so that just the visible axes scale; a null widget is skipped.
void ScaleOf(Engine::Component* widget, float scale)
{
    if (widget)
        widget->GetTransform().SetLocalScale({scale, scale, 1});
}
}  // namespace

void Chest9UI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("itemImage", itemImage);
    v.Field("itemText", itemText);
    v.Field("chestImage", chestImage);
    v.Field("adImage", adImage);
    v.Field("flopedSprite", flopedSprite);
    v.Field("spinSpeed", spinSpeed);
}

void Chest9UI::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &Chest9UI::OnButtonClick));
    // The original look is recorded here, before a loop or an opening changes it. Init restores
    // the background from these values and BuildIdleLoop measures from m_ChestSize, so both depend
    // on Awake having run.
    if (auto* background = GetSceneObject().GetComponent<Engine::Image>())
    {
        rawAtlas = background->GetAtlas();
        rawSprite = background->GetSprite();
    }
    if (Engine::Image* chest = chestImage.Get())
        m_ChestSize = chest->GetRectTransform().GetSizeDelta();
}

void Chest9UI::OnEnable()
{
    BuildIdleLoop();
    Init();
}

void Chest9UI::OnDisable()
{
    StopAnimations();
    Init();
}

// Stretches the art through four sizes and back to rest. For a 100 by 100 chest they are 84 by
// 114, 110 by 90, 94 by 108 and 100 by 100. Four steps of 0.16 s plus the 0.36 s pause make a
// cycle of 1 s. The last factor is 1, so the next cycle starts without a jump.
void Chest9UI::BuildIdleLoop()
{
    Engine::Image* chest = chestImage.Get();
    if (!chest)
        return;
    Engine::RectTransform& rect = chest->GetRectTransform();
    const Engine::Vector2 size = m_ChestSize;
    // Back to the recorded size first, because the art may have been left in the middle of a
    // stretch.
    rect.SetSizeDelta(size);
    idleSeq = Engine::Tweens::Sequence(*this);
    for (const Engine::Vector2 factor : {Engine::Vector2{0.84f, 1.14f}, Engine::Vector2{1.1f, 0.9f},
                                         Engine::Vector2{0.94f, 1.08f}, Engine::Vector2{1, 1}})
    {
        // The tween works on a Vector3, so width and height travel in x and y and z stays 0. It
        // changes the size, not the scale, which leaves the scale free for PlayAnimation to shrink
        // the chest.
        idleSeq->Append(Engine::Tweens::Value(
                            *chest,
                            [&rect] {
                                return Engine::Vector3{rect.GetSizeDelta().x, rect.GetSizeDelta().y, 0};
                            },
                            [&rect](Engine::Vector3 s) {
                                rect.SetSizeDelta({s.x, s.y});
                            },
                            Engine::Vector3{size.x * factor.x, size.y * factor.y, 0}, StepSeconds)
                            ->SetEase(Engine::Ease::Linear));
    }
    idleSeq->AppendInterval(IdlePause);
    idleSeq->SetLoops(-1);
}

// Restores the closed look alone. Neither isFloped nor the active state of the prize widgets
// changes here; the two Flop overloads handle those.
void Chest9UI::Init()
{
    if (auto* background = GetSceneObject().GetComponent<Engine::Image>())
        background->SetSprite(rawAtlas, rawSprite);
    ScaleOf(itemImage.Get(), 0);
    ScaleOf(itemText.Get(), 0);
    ScaleOf(chestImage.Get(), 1);
    GetTransform().SetLocalEulerAngles({0, 0, 0});
}

// Has to come before a reset or a new opening, or the old sequence would go on writing rotation
// and scale over the new values.
void Chest9UI::StopAnimations()
{
    if (killSeq)
        killSeq->Kill();
    killSeq.reset();
}

void Chest9UI::Flop()
{
    StopAnimations();
    Init();
    if (Engine::Image* image = itemImage.Get())
        image->GetSceneObject().SetActive(false);
    if (Engine::Text* text = itemText.Get())
        text->GetSceneObject().SetActive(false);
    isFloped = false;
}

// Fills in the prize without revealing it: after Init its scale is 0 until PlayAnimation grows it.
// The atlas id is passed as text, so 12 becomes "12".
void Chest9UI::Flop(int atlasId, const std::string& sprite, const std::string& text)
{
    if (isFloped)
        return;
    if (Engine::Image* image = itemImage.Get())
    {
        image->SetSprite(std::to_string(atlasId), sprite);
        image->GetSceneObject().SetActive(true);
    }
    if (Engine::Text* label = itemText.Get())
    {
        label->SetText(text);
        label->GetSceneObject().SetActive(!text.empty());
    }
    if (Engine::SceneObject* badge = adImage.Get())
        badge->SetActive(false);
    // Set at once, not when the turn ends, so clicks during the animation are already ignored.
    isFloped = true;
}

// Two quarter turns of 0.16 s, 0.32 s in all. The chest art shrinks during the first and the prize
// grows during the second, since Join runs a tween alongside the one appended before it. The prize
// has to be set through Flop beforehand.
void Chest9UI::PlayAnimation()
{
    StopAnimations();
    killSeq = Engine::Tweens::Sequence(*this);
    killSeq->Append(
        Engine::Tweens::LocalRotate(GetTransform(), {0, 90, 0}, StepSeconds)->SetEase(Engine::Ease::Linear));
    if (Engine::Image* chest = chestImage.Get())
        killSeq->Join(
            Engine::Tweens::Scale(chest->GetTransform(), 0.0f, StepSeconds)->SetEase(Engine::Ease::Linear));
    // Runs at 90 degrees, when the chest is edge-on and the change of background can't be seen.
    // Without a flopedSprite the closed background stays.
    killSeq->AppendCallback(
        [this]
        {
            if (flopedSprite.empty())
                return;
            if (auto* background = GetSceneObject().GetComponent<Engine::Image>())
                background->SetSprite(rawAtlas, flopedSprite);
        });
    killSeq->Append(
        Engine::Tweens::LocalRotate(GetTransform(), {0, 0, 0}, StepSeconds)->SetEase(Engine::Ease::Linear));
    if (Engine::Image* image = itemImage.Get())
        killSeq->Join(
            Engine::Tweens::Scale(image->GetTransform(), 1.0f, StepSeconds)->SetEase(Engine::Ease::Linear));
    if (Engine::Text* text = itemText.Get())
        killSeq->Join(
            Engine::Tweens::Scale(text->GetTransform(), 1.0f, StepSeconds)->SetEase(Engine::Ease::Linear));
}

void Chest9UI::ShowAdIcon(bool show)
{
    if (Engine::SceneObject* badge = adImage.Get())
        badge->SetActive(show && !isFloped);
}

Engine::SceneObject* Chest9UI::ItemImageObject() const
{
    Engine::Image* image = itemImage.Get();
    return image ? &image->GetSceneObject() : nullptr;
}

Engine::SceneObject* Chest9UI::ItemTextObject() const
{
    Engine::Text* text = itemText.Get();
    return text ? &text->GetSceneObject() : nullptr;
}

std::vector<Chest9UI*> Chest9UI::ChestsUnder(const Engine::SceneObject* root)
{
    std::vector<Chest9UI*> chests;
    if (root)
        root->GetComponentsInChildren(chests, true);
    return chests;
}

// Opened chests swallow the click; otherwise listeners receive the chest itself, so one handler
// can serve a whole set.
void Chest9UI::OnButtonClick()
{
    if (!isFloped)
        onClick.Invoke(this);
}

}  // namespace Mirova

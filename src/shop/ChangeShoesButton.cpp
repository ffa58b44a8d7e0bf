/*
 * Takes one choice button through its states: SetUpUI gives it a table row and clears the
 * selection, ShowGuide runs the hint arrow, and the first OnClick selects the button and dresses
 * the player's model. The `selected` flag ties these together: while it is set, a tap stops after
 * the sound and the arrow stays hidden, until SetUpUI or ResetState clears it. The row is kept by
 * address, so it must outlive its use here.
 */
#include "shop/ChangeShoesButton.h"

#include "data/rows/DRBodyParts.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/SoundExtension.h"
#include "screens/UIMainForm.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void ChangeShoesButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("shoeImage", shoeImage);
    v.Field("bgImage", bgImage);
    v.Field("guideArrow", guideArrow);
    v.Field("outlineImage", outlineImage);
}

void ChangeShoesButton::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &ChangeShoesButton::OnClick));
    else
        Engine::Log::Warning("ChangeShoesButton '" + GetSceneObject().GetName() +
                             "': no Button on its object; taps do not reach it.");
}

float ChangeShoesButton::getBodyPartOffset(ClothesType clothes)
{
    return PlayerManager::ChoiceCameraOffset(clothes);
}

void ChangeShoesButton::SetOutline(bool shown)
{
    if (Engine::SceneObject* outline = outlineImage.Get())
        outline->SetActive(shown);
}

void ChangeShoesButton::SetUpUI(const DRBodyParts& bodyParts)
{
    ShowGuide(false);
    body = &bodyParts;
    if (Engine::Image* image = shoeImage.Get())
        image->SetSprite(std::to_string(AtlasID::Clothes), bodyParts.ImageName);
    SetOutline(false);
    selected = false;
}

// Keeps the row and clickAction, so the next tap puts the same piece on again.
void ChangeShoesButton::ResetState()
{
    SetOutline(false);
    selected = false;
}

bool ChangeShoesButton::IsGuideShown() const
{
    const Engine::SceneObject* arrow = guideArrow.Get();
    return arrow && arrow->IsActiveSelf();
}

void ChangeShoesButton::ShowGuide(bool show)
{
    Engine::SceneObject* arrow = guideArrow.Get();
    if (!arrow)
        return;
    Engine::Transform& transform = arrow->GetTransform();
    // The rest height is read once, before the first bob; a later call may find the arrow in
    // mid-swing and would take that height for the rest.
    if (!m_ArrowRestKnown)
    {
        m_ArrowRestY = transform.GetLocalPosition().y;
        m_ArrowRestKnown = true;
    }
    // The bob has no end of its own, so it is stopped here before the arrow is put back. With a
    // rest of 40 the arrow swings between 40 and 46; restarted from 43 without the reset, it would
    // swing between 43 and 46.
    Engine::Tweens::KillTweensOf(*arrow);
    Engine::Vector3 rest = transform.GetLocalPosition();
    rest.y = m_ArrowRestY;
    transform.SetLocalPosition(rest);
    if (!show || selected)
    {
        arrow->SetActive(false);
        return;
    }
    arrow->SetActive(true);
    // The pop grows from nothing to full size, and OutBack overshoots a little before settling.
    // The bob below starts at the same moment.
    transform.SetLocalScale(Engine::Vector3::Zero());
    Engine::Tweens::Scale(transform, 1.0f, GuidePopDuration)->SetEase(Engine::Ease::OutBack);
    Engine::Tweens::LocalMoveY(transform, m_ArrowRestY + GuideBobHeight, GuideBobDuration)
        ->SetLoops(-1, Engine::LoopType::Yoyo);
}

void ChangeShoesButton::OnClick()
{
    if (GameEntry::Sound)
        SoundExtension::PlaySound(*GameEntry::Sound, ClickSound);
    if (selected)
        return;
    // Runs while this button is still unselected, so a callback that resets the buttons, this one
    // included, does not undo the selection made below.
    if (clickAction)
        clickAction();
    selected = true;
    if (IsGuideShown())
        ShowGuide(false);
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        if (auto* mainForm = UIExtension::GetUIForm<UIMainForm>(*ui, UIFormType::UIMainForm))
            mainForm->CloseGuide();
    if (body)
    {
        if (PlayerManager* level = PlayerManager::Instance())
            level->PlayerChangeClothes(*body,
                                       getBodyPartOffset(static_cast<ClothesType>(body->BodyPartType)));
        else
            Engine::Log::Warning("ChangeShoesButton: no level; the piece is not put on.");
    }
    SetOutline(true);
}

}  // namespace Mirova

/*
 * Lets a developer try body-part rows on a live character. OnInit builds the piece buttons from
 * the table, while OnOpen loads a model and registers for touch input and OnClose undoes both, so
 * the buttons stay when the model goes. A tap travels from ClothesDebugButton through its callback
 * to Dress, which changes the model held in Player; drags arrive in OnMouseMove and turn that
 * model. Callbacks that can run late hold a Ref to their target and check it first.
 */
#include "shop/ClothesDebugUI.h"

#include <set>

#include <fmt/format.h>

#include "ads/CPAdManager.h"
#include "data/rows/DRBodyParts.h"
#include "gameplay/CharacterBase.h"
#include "gameplay/EasyInput.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/Constant.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void ClothesDebugButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("icon", icon);
    v.Field("imageName", imageName);
}

void ClothesDebugButton::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &ClothesDebugButton::OnClick));
}

// Keeps the row's address, not a copy, so the table must keep the row for as long as the button
// can be tapped. The image name serves as both label and icon.
void ClothesDebugButton::SetUp(const DRBodyParts& row, std::function<void(const DRBodyParts&)> onClick)
{
    bodyParts = &row;
    clickCB = std::move(onClick);
    if (Engine::Text* label = imageName.Get())
        label->SetText(row.ImageName);
    if (Engine::Image* image = icon.Get())
        image->SetSprite(std::to_string(AtlasID::Clothes), row.ImageName);
}

void ClothesDebugButton::OnClick()
{
    // Both are empty until SetUp has run; a tap before that does nothing.
    if (bodyParts && clickCB)
        clickCB(*bodyParts);
}

ClothesDebugUI::ClothesDebugUI()
{
    RegisterClick("OnClickClearButton", [this] { OnClickClearButton(); });
}

void ClothesDebugUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("RotateSpeed", RotateSpeed);
    v.Field("d3Root", d3Root);
    v.Field("clothesBtnPref", clothesBtnPref);
    v.Field("ignoreUIGo", ignoreUIGo);
    v.Field("m_grid", m_grid);
}

void ClothesDebugUI::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    ClothesDebugButton* pattern = clothesBtnPref.Get();
    Engine::SceneObject* grid = m_grid.Get();
    // Without either the form still opens and shows its model, just with no list.
    if (!pattern || !grid)
    {
        Engine::Log::Error("ClothesDebugUI: no button template or no grid; no pieces are listed");
        return;
    }
    // The template must not show up as a piece itself. Its copies are switched on one by one
    // below.
    pattern->GetSceneObject().SetActive(false);
    Framework::DataTableComponent* tables = UIExtension::FindService(GameEntry::DataTable);
    const auto* rows = tables ? tables->GetDataTable<DRBodyParts>() : nullptr;
    if (!rows)
        return;
    // Rows sharing one object are variants of one piece; the first stands for them.
    std::set<std::string> seen;
    for (const DRBodyParts* row : rows->GetAllDataRows())
    {
        // insert reports false for a name already in the set. Rows with the object names A, A, B
        // give two buttons, for the first and the third row.
        if (!seen.insert(row->ObjectName).second)
            continue;
        Engine::SceneObject* copy = GetWorld().Instantiate(pattern->GetSceneObject(), grid);
        copy->SetName(fmt::format("Piece{0}", row->Id()));
        copy->SetActive(true);
        ClothesDebugButton* button = copy->GetComponent<ClothesDebugButton>();
        button->SetUp(*row,
                      [self = Engine::Ref<ClothesDebugUI>(this)](const DRBodyParts& piece)
                      {
                          if (ClothesDebugUI* form = self.Get())
                              form->Dress(piece);
                      });
        m_Buttons.emplace_back(button);
    }
}

void ClothesDebugUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    LoadModel();
    // Opening the preview also takes the banner ad off the screen.
    CPAdManager::hideBannerAD();
    // The touch input is made on first use; nothing else may have asked for it yet.
    if (EasyInput* input = m_Listening ? nullptr : EasyInput::Instance())
    {
        input->Register(this);
        input->AddIgnoreUI(ignoreUIGo.Get());
        m_Listening = true;
    }
    // A settings form that is open is closed; the lookup first avoids a close request for a form
    // that is not there.
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        if (UIExtension::GetUIForm(*ui, UIFormType::SettingUI))
            UIExtension::CloseUIForm(*ui, UIFormType::SettingUI);
}

// Player is simply overwritten here, so an earlier model must be destroyed first, or it would stay
// under d3Root with nothing here pointing at it. OnClose and OnClickClearButton both do that.
void ClothesDebugUI::LoadModel()
{
    // A turn cut off together with its model may not report its end; a flag left set would block
    // drags on the new model.
    isRotating = false;
    Engine::SceneObject* root = d3Root.Get();
    if (!root)
    {
        Engine::Log::Error("ClothesDebugUI: no d3Root; no model is shown");
        return;
    }
    Engine::SceneObject* model = UIExtension::InstantiateSync(ModelAssetId, *root);
    CharacterBase* character = model ? model->GetComponent<CharacterBase>() : nullptr;
    if (!character)
    {
        Engine::Log::Error(fmt::format("ClothesDebugUI: asset {0} is not a character model", ModelAssetId));
        // The asset was created but cannot be used as a character, so it is removed rather than
        // left standing under d3Root.
        if (model)
            GetWorld().Destroy(model);
        return;
    }
    model->SetLayerRecursively(Constant::Layer::UI3DLayerId());
    Player.Reset(character);
    // Without user state the model keeps the look it was loaded with.
    if (const UserProxy* user = ProxyManager::UserProxy())
    {
        character->ChangeBody(user->SelectingBody());
        character->ChangeSkin(user->SelectingSkin());
    }
    // The timer holds its own model, not whatever Player points at later. If the clear button is
    // tapped within the half second, the old model's timer finds nothing and the new model waits
    // its own full delay.
    GetWorld().GetTimers().Once(
        WalkDelay,
        [walker = Engine::Ref<CharacterBase>(character)]
        {
            if (CharacterBase* c = walker.Get())
                c->ChangeState(PlayerMotion::walk);
        },
        this);
}

// Player is emptied at once, so Dress and OnMouseMove ignore input until a new model is loaded,
// even if the destroyed object lasts a little longer.
void ClothesDebugUI::DestroyModel()
{
    if (CharacterBase* model = Player.Get())
        GetWorld().Destroy(&model->GetSceneObject());
    Player.Reset(nullptr);
    isRotating = false;
}

void ClothesDebugUI::OnClickClearButton()
{
    DestroyModel();
    LoadModel();
}

void ClothesDebugUI::Dress(const DRBodyParts& row)
{
    CharacterBase* model = Player.Get();
    if (!model)
        return;
    // Body and skin are chosen by item number, the rest by row: a body row with BelongItem 12
    // leads to ChangeBody(12), while a row of another kind is handed over whole.
    switch (static_cast<ClothesType>(row.BodyPartType))
    {
        case ClothesType::Body:
            model->ChangeBody(row.BelongItem);
            break;
        case ClothesType::Skin:
            model->ChangeSkin(row.BelongItem);
            break;
        default:
            model->Change(row, false);
            break;
    }
}

void ClothesDebugUI::OnMouseMove(Engine::Vector2 delta)
{
    // The touch input reports every held frame, still ones too: a turn by nothing would hold
    // off the next real move for the whole turn.
    CharacterBase* model = Player.Get();
    // Moves that arrive during a turn are dropped, not added up, so a fast drag turns the model in
    // steps.
    if (!model || isRotating || delta.x == 0)
        return;
    Engine::Transform& t = model->GetTransform();
    Engine::Vector3 to = t.GetLocalEulerAngles();
    // A drag to larger x lowers the angle: at speed 1, a model at 30 degrees moved by 12 turns to
    // 18.
    to.y -= delta.x * RotateSpeed;
    isRotating = true;
    Engine::Tweens::LocalRotate(t, to, RotateSeconds)
        ->OnComplete(
            [self = Engine::Ref<ClothesDebugUI>(this)]
            {
                if (ClothesDebugUI* form = self.Get())
                    form->isRotating = false;
            });
}

// Called from both OnClose and OnDestroy; the flag makes the second call do nothing.
void ClothesDebugUI::StopListening()
{
    if (!m_Listening)
        return;
    m_Listening = false;
    // Asking for the instance would create it, so its existence is checked first; during shutdown
    // it may already be gone.
    if (EasyInput::HasInstance())
    {
        EasyInput::Instance()->UnRegister(this);
        EasyInput::Instance()->RemoveIgnoreUI(ignoreUIGo.Get());
    }
}

void ClothesDebugUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    StopListening();
    DestroyModel();
}

// Covers a form that is destroyed without having been closed.
void ClothesDebugUI::OnDestroy()
{
    // The touch input keeps a plain pointer: it must not outlive this form.
    StopListening();
    GuiForm::OnDestroy();
}

}  // namespace Mirova

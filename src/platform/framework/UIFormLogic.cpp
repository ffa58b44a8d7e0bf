/*
 * Supplies the default lifecycle handlers: opening and resuming activate the scene object, closing
 * and pausing deactivate it, and the rest do nothing.
 */
#include "platform/framework/UIFormLogic.h"

#include "platform/engine/SceneObject.h"

namespace Framework
{

void UIFormLogic::OnInit(const UserData&) {}
void UIFormLogic::OnRecycle() {}

// m_Available is private, so an override must call this for IsAvailable to turn true.
void UIFormLogic::OnOpen(const UserData&)
{
    m_Available = true;
    GetSceneObject().SetActive(true);
}

void UIFormLogic::OnClose(bool, const UserData&)
{
    m_Available = false;
    GetSceneObject().SetActive(false);
}

void UIFormLogic::OnPause() { GetSceneObject().SetActive(false); }
void UIFormLogic::OnResume() { GetSceneObject().SetActive(true); }
void UIFormLogic::OnCover() {}
void UIFormLogic::OnReveal() {}
void UIFormLogic::OnRefocus(const UserData&) {}
void UIFormLogic::OnUpdate(float, float) {}
void UIFormLogic::OnDepthChanged(int, int) {}

}  // namespace Framework

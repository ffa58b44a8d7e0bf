/*
 * Keeps a group's forms in a list, top first, and turns changes of that list into callbacks.
 * Adding, removing and refocusing only edit the list and flags; the caller then runs Refresh,
 * which compares each form's stored depth, cover and pause state with its position and reports the
 * differences.
 */
#include "platform/framework/UIGroup.h"

#include <algorithm>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/framework/UIFormLogic.h"

namespace Framework
{

UIGroup::UIGroup(std::string name, int depth, Engine::SceneObject& root) : m_Name(std::move(name)), m_Depth(depth), m_Root(&root) {}

void UIGroup::SetDepth(int depth)
{
    if (m_Depth == depth)
        return;
    m_Depth = depth;
    // Depths inside the group stay the same, so without this flag Refresh would find nothing to
    // tell the forms.
    m_DepthChanged = true;
    if (m_Helper)
        m_Helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause)
{
    if (m_Pause == pause)
        return;
    m_Pause = pause;
    Refresh();
}

UIFormLogic* UIGroup::GetUIForm(const std::string& assetName) const
{
    for (UIFormLogic* f : m_Forms)
        if (f->GetUIFormAssetName() == assetName)
            return f;
    return nullptr;
}

UIFormLogic* UIGroup::GetUIForm(int serialId) const
{
    for (UIFormLogic* f : m_Forms)
        if (f->GetSerialId() == serialId)
            return f;
    return nullptr;
}

void UIGroup::AddUIForm(UIFormLogic& form)
{
    form.m_Group = this;
    // Starting as paused and covered makes the next Refresh send OnResume and OnReveal where they
    // apply. Depth 0 is never handed out there, so OnDepthChanged follows too.
    form.m_Paused = true;
    form.m_Covered = true;
    form.m_DepthInUIGroup = 0;
    m_Forms.insert(m_Forms.begin(), &form);
}

void UIGroup::RemoveUIForm(UIFormLogic& form)
{
    auto it = std::find(m_Forms.begin(), m_Forms.end(), &form);
    if (it == m_Forms.end())
        return;
    if (!form.m_Covered)
    {
        form.m_Covered = true;
        form.OnCover();
    }
    if (!form.m_Paused)
    {
        form.m_Paused = true;
        form.OnPause();
    }
    // Searched again because OnCover and OnPause may have changed the list and made `it` stale.
    m_Forms.erase(std::find(m_Forms.begin(), m_Forms.end(), &form));
}

void UIGroup::RefocusUIForm(UIFormLogic& form)
{
    auto it = std::find(m_Forms.begin(), m_Forms.end(), &form);
    if (it == m_Forms.end())
        return;
    m_Forms.erase(it);
    m_Forms.insert(m_Forms.begin(), &form);
}

// For A, B, C from the top, where only B pauses what it covers, depths are 3, 2, 1. A is resumed
// and revealed, B is resumed but covered, and C is covered and paused.
void UIGroup::Refresh()
{
    // Callbacks may open or close forms: walk a copy.
    std::vector<UIFormLogic*> forms = m_Forms;
    bool pause = m_Pause;
    bool cover = false;
    // Cleared before any callback, so a SetDepth made from one raises it afresh for its own
    // Refresh.
    bool groupMoved = std::exchange(m_DepthChanged, false);
    int depth = static_cast<int>(forms.size());
    for (UIFormLogic* form : forms)
    {
        if (std::find(m_Forms.begin(), m_Forms.end(), form) == m_Forms.end())
            continue;
        if (groupMoved || form->m_DepthInUIGroup != depth)
        {
            form->m_DepthInUIGroup = depth;
            form->OnDepthChanged(m_Depth, depth);
        }
        --depth;
        if (pause)
        {
            if (!form->m_Covered)
            {
                form->m_Covered = true;
                form->OnCover();
            }
            if (!form->m_Paused)
            {
                form->m_Paused = true;
                form->OnPause();
            }
            continue;
        }
        if (form->m_Paused)
        {
            form->m_Paused = false;
            form->OnResume();
        }
        if (form->m_PauseCoveredUIForm)
            pause = true;
        if (cover)
        {
            if (!form->m_Covered)
            {
                form->m_Covered = true;
                form->OnCover();
            }
        }
        else
        {
            if (form->m_Covered)
            {
                form->m_Covered = false;
                form->OnReveal();
            }
            cover = true;
        }
    }
}

// Paused forms get no update, covered ones do. The list is searched per form because an earlier
// OnUpdate may have removed it.
void UIGroup::Update(float elapseSeconds, float realElapseSeconds)
{
    // A reused copy: forms may open or close others from OnUpdate, and a frame allocates nothing.
    std::vector<UIFormLogic*>& forms = m_UpdateScratch;
    forms.assign(m_Forms.begin(), m_Forms.end());
    for (UIFormLogic* form : forms)
        if (!form->m_Paused && std::find(m_Forms.begin(), m_Forms.end(), form) != m_Forms.end())
            form->OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace Framework

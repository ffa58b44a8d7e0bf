// A named layer of forms with a depth. Forms are kept top first; Refresh walks them to
// hand out depths and to cover, pause, reveal and resume them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
}

namespace Framework
{

class UIFormLogic;

// Told when its group's depth changes (the game's group helper sets canvas sorting orders).
class IUIGroupHelper
{
public:
    virtual ~IUIGroupHelper() = default;
    virtual void SetDepth(int depth) = 0;
};

class UIGroup
{
public:
    UIGroup(std::string name, int depth, Engine::SceneObject& root);

    const std::string& GetName() const { return m_Name; }
    int GetDepth() const { return m_Depth; }
    void SetDepth(int depth);
    bool GetPause() const { return m_Pause; }
    // A paused group pauses all its forms.
    void SetPause(bool pause);
    Engine::SceneObject* GetRoot() const { return m_Root.Get(); }
    void SetHelper(IUIGroupHelper* helper) { m_Helper = helper; }

    int GetUIFormCount() const { return static_cast<int>(m_Forms.size()); }
    // Top-most first.
    const std::vector<UIFormLogic*>& GetAllUIForms() const { return m_Forms; }
    UIFormLogic* GetCurrentUIForm() const { return m_Forms.empty() ? nullptr : m_Forms.front(); }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIFormLogic* GetUIForm(const std::string& assetName) const;
    UIFormLogic* GetUIForm(int serialId) const;

private:
    friend class UIComponent;

    void AddUIForm(UIFormLogic& form);
    void RemoveUIForm(UIFormLogic& form);
    void RefocusUIForm(UIFormLogic& form);
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);

    std::string m_Name;
    int m_Depth;
    bool m_Pause = false;
    bool m_DepthChanged = false;  // every form hears of the next Refresh
    Engine::Ref<Engine::SceneObject> m_Root;
    IUIGroupHelper* m_Helper = nullptr;
    std::vector<UIFormLogic*> m_Forms;
    std::vector<UIFormLogic*> m_UpdateScratch;
};

}  // namespace Framework

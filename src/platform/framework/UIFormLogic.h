// Base of a form's behaviour: the component on a form template's root that the UI form
// service drives through the form lifecycle. Callback order, per instance:
//   OnInit (once, after the template is instantiated) -> { OnOpen -> OnDepthChanged* ->
//   (OnCover/OnReveal, OnPause/OnResume, OnRefocus, OnUpdate)* -> OnClose -> OnRecycle? }*
// OnRecycle runs when a closed instance goes back to the service's pool.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/framework/ResourceTypes.h"

namespace Framework
{

class UIComponent;
class UIGroup;

class UIFormLogic : public Engine::Component
{
public:
    int GetSerialId() const { return m_SerialId; }
    const std::string& GetUIFormAssetName() const { return m_AssetName; }
    UIGroup* GetUIGroup() const { return m_Group; }
    int GetDepthInUIGroup() const { return m_DepthInUIGroup; }
    bool GetPauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    // The form type the form was opened with (0 when none was given).
    int GetFormType() const { return m_FormType; }
    bool IsAvailable() const { return m_Available; }
    bool IsPaused() const { return m_Paused; }
    bool IsCovered() const { return m_Covered; }

    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle();
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose(bool isShutdown, const UserData& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnRefocus(const UserData& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

private:
    friend class UIComponent;
    friend class UIGroup;

    int m_SerialId = 0;
    std::string m_AssetName;
    UIGroup* m_Group = nullptr;
    int m_DepthInUIGroup = 0;
    int m_FormType = 0;
    bool m_PauseCoveredUIForm = false;
    bool m_Available = false;
    bool m_Paused = false;
    bool m_Covered = false;
};

}  // namespace Framework

// ProcedurePreload: requests the configuration, every table, the dictionary and the asset table,
// opens the launch page and waits until every load is in and the page's bar is full; then
// switches to the catwalk scene. Registers the player's state once the tables are in.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/framework/ResourceTypes.h"
#include "shell/ProcedureBase.h"

namespace Framework
{
class GameEventArgs;
class UIFormLogic;
}  // namespace Framework

namespace Mirova
{

class ProcedurePreload final : public ProcedureBase
{
public:
    ProcedurePreload();
    ~ProcedurePreload() override;

    // The tables to load, in request order.
    static const std::array<std::string_view, 22> DataTableNames;

    bool UseNativeDialog() const override { return true; }

    // Called by the launch page when its loading bar is full.
    void LoadingFinish();

    // One entry per load request ("Config.GlobalConfig", "DataTable.Item", ...), true once in.
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }
    bool IsAgreed() const { return m_Agree; }
    bool IsProxyInitialised() const { return m_IsInitProxy; }

protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Framework::ProcedureOwner& owner, bool isShutdown) override;

private:
    void BeginHaircutGame();
    void PreloadResources();
    void LoadConfig(const std::string& configName);
    void LoadDataTable(std::string_view dataTableName);
    void LoadDictionary(const std::string& dictionaryName);
    void LoadAssetTable(const std::string& assetTableName);
    // Adds one request's share to the nominal progress and tells the event bus.
    void AddProcess(float amount);
    void PreLoadUI();
    void CheckNewDay();
    void InitProxys();
    bool AllDataTablesLoaded() const;
    void OpenLaunchPage();

    void OnAssetTableLoaded(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset);
    void OnLoadConfigSuccess(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadConfigFailure(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadDataTableSuccess(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadDataTableFailure(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadDictionarySuccess(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadDictionaryFailure(const void* sender, const Framework::GameEventArgs& e);
    void OnOpenUIFormSuccess(const void* sender, const Framework::GameEventArgs& e);
    // The seven notifications above with their ids.
    // The notifications this procedure listens to while it is current.
    void SubscribeNotifications();

    bool m_IsInitProxy = false;
    bool m_Agree = false;
    Engine::Ref<Framework::UIFormLogic> m_loadingForm;
    float m_process = 0;
    int excelLoadedIndex = 0;
    std::map<std::string, bool> m_LoadedFlag;
    Framework::LoadAssetCallbacks m_AssetTableCallbacks;
    Framework::LoadAssetCallbacks m_PreloadUICallbacks;  // the answer is not needed
    // Load answers that arrive after this procedure is gone are dropped.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Mirova

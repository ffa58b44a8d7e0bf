/*
 * Tracks the asynchronous loads of one data module. Preload subscribes two handlers to the load
 * events before the OnPreload hook runs, and the Load* helpers record each requested asset path as
 * not yet arrived. Success events carrying this module as user data flip the matching flag, and
 * IsPreloadReady reads the flags. Load then drops those subscriptions before OnLoad, and Unload
 * releases whatever subscriber is left.
 */
#include "data/DataBase.h"

#include "data/AssetUtility.h"
#include "data/ConfigExtension.h"
#include "data/DataTableExtension.h"
#include "data/LocalizationExtension.h"
#include "platform/engine/Log.h"
#include "platform/framework/LoadEvents.h"
#include "shell/EventSubscriber.h"

namespace Mirova
{
namespace
{
// Tells whether e is an Args event raised for a request of this module. The id is compared first
// because the static_cast is valid only for that event type. assetName is written even when the
// user data does not match, so use it only after a true result.
template <class Args>
bool Ours(const Framework::GameEventArgs& e, const DataBase* module, std::string& assetName)
{
    if (e.GetId() != Args::kEventId)
        return false;
    const auto& args = static_cast<const Args&>(e);
    assetName = args.AssetName;
    return Framework::IsUserData(args.UserData, module);
}
}  // namespace

// Defined here, where EventSubscriber is a complete type, as the header only declares it and
// unique_ptr needs the full type to delete it.
DataBase::DataBase() = default;

// Covers a module destroyed while it still holds a subscriber, for example without a call to
// Unload.
DataBase::~DataBase()
{
    if (m_EventSubscriber)
        EventSubscriber::Release(std::move(m_EventSubscriber));
}

void DataBase::Preload()
{
    auto success = Framework::EventHandler::Bind(this, &DataBase::OnLoadSuccess);
    auto failure = Framework::EventHandler::Bind(this, &DataBase::OnLoadFailure);
    // Subscribing comes before OnPreload so that an event raised as soon as the hook requests
    // something still finds its handler.
    Subscribe(Framework::LoadConfigSuccessEventArgs::kEventId, success);
    Subscribe(Framework::LoadConfigFailureEventArgs::kEventId, failure);
    Subscribe(Framework::LoadDataTableSuccessEventArgs::kEventId, success);
    Subscribe(Framework::LoadDataTableFailureEventArgs::kEventId, failure);
    Subscribe(Framework::LoadDictionarySuccessEventArgs::kEventId, success);
    Subscribe(Framework::LoadDictionaryFailureEventArgs::kEventId, failure);
    OnPreload();
}

void DataBase::Load()
{
    // The handlers are bound afresh instead of being stored, so removal relies on a second binding
    // of the same object and method matching the one made in Preload. Keep both lists of events in
    // step.
    auto success = Framework::EventHandler::Bind(this, &DataBase::OnLoadSuccess);
    auto failure = Framework::EventHandler::Bind(this, &DataBase::OnLoadFailure);
    UnSubscribe(Framework::LoadConfigSuccessEventArgs::kEventId, success);
    UnSubscribe(Framework::LoadConfigFailureEventArgs::kEventId, failure);
    UnSubscribe(Framework::LoadDataTableSuccessEventArgs::kEventId, success);
    UnSubscribe(Framework::LoadDataTableFailureEventArgs::kEventId, failure);
    UnSubscribe(Framework::LoadDictionarySuccessEventArgs::kEventId, success);
    UnSubscribe(Framework::LoadDictionaryFailureEventArgs::kEventId, failure);
    OnLoad();
}

void DataBase::Unload()
{
    // The hook runs while the subscriber still exists, so a derived class can still unsubscribe
    // its own handlers there.
    OnUnload();
    if (m_EventSubscriber)
    {
        m_EventSubscriber->UnSubscribeAll();
        EventSubscriber::Release(std::move(m_EventSubscriber));
    }
}

bool DataBase::IsPreloadReady() const
{
    // With nothing requested the map is empty and the answer is true.
    for (const auto& [path, loaded] : m_LoadedFlag)
        if (!loaded)
            return false;
    return true;
}

void DataBase::LoadConfig(const std::string& configName)
{
    // The flag is set before the request; the other way round, a load that finished during the
    // call would have its true overwritten. The key must equal the AssetName the event reports, so
    // the path and the request are given the same format argument.
    m_LoadedFlag[AssetUtility::GetConfigAsset(configName, false)] = false;
    ConfigExtension::LoadConfig(configName, false, static_cast<const DataBase*>(this));
}

void DataBase::LoadDataTable(const std::string& dataTableName)
{
    m_LoadedFlag[AssetUtility::GetDataTableAsset(dataTableName, true)] = false;
    // The module passes itself as const DataBase*, the same pointer type that Ours hands to
    // IsUserData.
    DataTableExtension::LoadDataTable(dataTableName, true, static_cast<const DataBase*>(this));
}

void DataBase::LoadDictionary(const std::string& dictionaryName)
{
    m_LoadedFlag[AssetUtility::GetDictionaryAsset(dictionaryName, false)] = false;
    LocalizationExtension::LoadDictionary(dictionaryName, false, static_cast<const DataBase*>(this));
}

void DataBase::Subscribe(int id, const Framework::EventHandler& handler)
{
    // The subscriber is created on first use, so a module that never subscribes holds none.
    if (!m_EventSubscriber)
        m_EventSubscriber = EventSubscriber::Create(this);
    m_EventSubscriber->Subscribe(id, handler);
}

void DataBase::UnSubscribe(int id, const Framework::EventHandler& handler)
{
    if (m_EventSubscriber)
        m_EventSubscriber->UnSubscribe(id, handler);
}

void DataBase::OnLoadSuccess(const void*, const Framework::GameEventArgs& e)
{
    std::string asset;
    if (Ours<Framework::LoadConfigSuccessEventArgs>(e, this, asset) ||
        Ours<Framework::LoadDataTableSuccessEventArgs>(e, this, asset) ||
        Ours<Framework::LoadDictionarySuccessEventArgs>(e, this, asset))
        m_LoadedFlag[asset] = true;
}

// Only logs. The flag stays false, so IsPreloadReady keeps answering false unless a later load of
// the same asset succeeds.
void DataBase::OnLoadFailure(const void*, const Framework::GameEventArgs& e)
{
    std::string asset;
    if (Ours<Framework::LoadConfigFailureEventArgs>(e, this, asset) ||
        Ours<Framework::LoadDataTableFailureEventArgs>(e, this, asset) ||
        Ours<Framework::LoadDictionaryFailureEventArgs>(e, this, asset))
        Engine::Log::Warning("Data module could not load '" + asset + "'.");
}

}  // namespace Mirova

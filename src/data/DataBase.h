// Base of a data module that loads its own configuration, tables and dictionaries and waits
// for them: Init -> Preload (subscribe, request) -> Load (once IsPreloadReady) -> Unload ->
// Shutdown, each with an overridable hook. No game module derives from it today.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/framework/EventComponent.h"

namespace Mirova
{

class EventSubscriber;

class DataBase
{
public:
    DataBase();
    virtual ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    void Init() { OnInit(); }
    void Preload();
    void Load();
    void Unload();
    void Shutdown() { OnShutdown(); }

    // Every asset recorded by the Load* calls below has arrived.
    bool IsPreloadReady() const;

protected:
    virtual void OnInit() {}
    virtual void OnPreload() {}
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnShutdown() {}

    // The configuration and dictionaries in text form, tables in binary form.
    void LoadConfig(const std::string& configName);
    void LoadDataTable(const std::string& dataTableName);
    void LoadDictionary(const std::string& dictionaryName);

    void Subscribe(int id, const Framework::EventHandler& handler);
    void UnSubscribe(int id, const Framework::EventHandler& handler);

private:
    void OnLoadSuccess(const void* sender, const Framework::GameEventArgs& e);
    void OnLoadFailure(const void* sender, const Framework::GameEventArgs& e);

    std::map<std::string, bool> m_LoadedFlag;  // asset path -> arrived
    std::unique_ptr<EventSubscriber> m_EventSubscriber;
};

}  // namespace Mirova

/*
 * Gathers the services into static pointers when the start scene starts, sets up those that were
 * found, and then starts MainController. The pointers are shared by all game code and own nothing.
 * They are null before the lookup, for a service that was not found, and after OnDestroy, so users
 * test them first. Frame and pause callbacks are passed on without using the pointers.
 */
#include "shell/GameEntry.h"

#include "data/DataSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/MainController.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
// Returns null after logging instead of stopping, so one absent service does not keep the others
// from being looked up. The name serves the log text only; the type decides what is found.
template <class T>
T* Lookup(const char* name)
{
    T* service = Framework::FrameworkComponent::Get<T>();
    if (!service)
        Engine::Log::Error(std::string("GameEntry: the start scene has no ") + name + " service.");
    return service;
}
}  // namespace

// Overwrites each pointer with a fresh result, so calling it again also replaces an old pointer
// with null if that service is gone.
void GameEntry::InitBuiltinComponents()
{
    Base = Lookup<Framework::BaseComponent>("Base");
    Config = Lookup<Framework::ConfigComponent>("Config");
    DataTable = Lookup<Framework::DataTableComponent>("DataTable");
    Entity = Lookup<Framework::EntityComponent>("Entity");
    Event = Lookup<Framework::EventComponent>("Event");
    Localization = Lookup<Framework::LocalizationComponent>("Localization");
    Procedure = Lookup<Framework::ProcedureComponent>("Procedure");
    Resource = Lookup<Framework::ResourceComponent>("Resource");
    Scene = Lookup<Framework::SceneComponent>("Scene");
    Setting = Lookup<Framework::SettingComponent>("Setting");
    Sound = Lookup<Framework::SoundComponent>("Sound");
    UI = Lookup<Framework::UIComponent>("UI");
}

void GameEntry::InitCustomComponents()
{
    BuiltinData = Lookup<BuiltinDataComponent>("BuiltinData");
}

// Going through FindService lets this work even while the cached pointer is null. The store
// belongs to the settings service, so the result must not be kept beyond that service's life.
Engine::SettingsStore* GameEntry::SettingStore()
{
    Framework::SettingComponent* settings = UIExtension::FindService(Setting);
    return settings ? &settings->Store() : nullptr;
}

void GameEntry::Start()
{
    // Both lookups come first because the steps below test the pointers they fill.
    InitBuiltinComponents();
    InitCustomComponents();
    // The services read the game's own table, configuration and dictionary formats.
    if (DataTable)
        DataSetup::InstallTableFormats(*DataTable);
    if (Config)
        DataSetup::InstallConfigFormat(*Config);
    if (Localization)
        DataSetup::InstallDictionaryFormat(*Localization);
    // Template buttons, group depths and the reward dialog's opener.
    if (UI)
        UIExtension::Install(*UI);
    // Runs whichever services were found, and after the formats and the UI extension are
    // installed.
    MainController::Init();
}

// The queued callback is a static function, so it holds no pointer to this object.
void GameEntry::LateUpdate()
{
    // After every component's LateUpdate: the end-of-frame work of this frame.
    GetWorld().CallAtEndOfFrame(&MainController::OnEndOfFrame);
}

void GameEntry::OnApplicationPause(bool pauseStatus)
{
    MainController::OnApplicationPause(pauseStatus);
}

// Static pointers outlive this object, so they are reset here; otherwise later null tests would
// pass for destroyed services.
void GameEntry::OnDestroy()
{
    Base = nullptr;
    Config = nullptr;
    DataTable = nullptr;
    Entity = nullptr;
    Event = nullptr;
    Localization = nullptr;
    Procedure = nullptr;
    Resource = nullptr;
    Scene = nullptr;
    Setting = nullptr;
    Sound = nullptr;
    UI = nullptr;
    BuiltinData = nullptr;
}

}  // namespace Mirova

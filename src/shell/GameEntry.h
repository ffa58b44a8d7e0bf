// GameEntry: the static door through which game code reaches the framework's services.
// It lives on the start scene; when it starts it looks every service up and keeps it, then runs
// MainController's start-up step. Its frame and pause callbacks go on to MainController.
//
// The framework has no data-node, debugger, download, separate state-machine, network, object-pool
// or web-request service, and no game code asks for one: the procedure machine is reached through
// Procedure, pooled scene objects through PrefabPoolManager, downloads through the media classes.
#pragma once

#include "platform/engine/Component.h"

namespace Engine
{
class SettingsStore;
}

namespace Framework
{
class BaseComponent;
class ConfigComponent;
class DataTableComponent;
class EntityComponent;
class EventComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
}  // namespace Framework

namespace Mirova
{

class BuiltinDataComponent;

class GameEntry final : public Engine::Component
{
    MIROVA_COMPONENT(GameEntry)

public:
    inline static Framework::BaseComponent* Base = nullptr;
    inline static Framework::ConfigComponent* Config = nullptr;
    inline static Framework::DataTableComponent* DataTable = nullptr;
    inline static Framework::EntityComponent* Entity = nullptr;
    inline static Framework::EventComponent* Event = nullptr;
    inline static Framework::LocalizationComponent* Localization = nullptr;
    inline static Framework::ProcedureComponent* Procedure = nullptr;
    inline static Framework::ResourceComponent* Resource = nullptr;
    inline static Framework::SceneComponent* Scene = nullptr;
    inline static Framework::SettingComponent* Setting = nullptr;
    inline static Framework::SoundComponent* Sound = nullptr;
    inline static Framework::UIComponent* UI = nullptr;
    // The game's own service on the start scene.
    inline static BuiltinDataComponent* BuiltinData = nullptr;

    // Looks up every framework service; a missing one is logged and stays null.
    static void InitBuiltinComponents();
    // Looks up the game's own services (BuiltinData); a missing one is logged and stays null.
    static void InitCustomComponents();
    // The settings service's store (GameEntry's, else the running world's); null without one.
    static Engine::SettingsStore* SettingStore();

protected:
    void Start() override;
    void LateUpdate() override;
    // The world's report of the app going to the background (true) and coming back (false).
    void OnApplicationPause(bool pauseStatus) override;
    void OnDestroy() override;
};

}  // namespace Mirova

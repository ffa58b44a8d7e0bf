// GameEntry: the static door through which game code reaches the framework's services.
// It lives on the start scene; when it starts it looks every service up and keeps it.
#pragma once

#include "platform/engine/Component.h"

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

    // Looks up every framework service; a missing one is logged and stays null.
    static void InitBuiltinComponents();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Mirova

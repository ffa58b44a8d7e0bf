// The settings service: opens the engine settings store in its folder on Awake (or first use).
#include "platform/framework/SettingComponent.h"

#include <utility>

#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"

namespace Framework
{

SettingComponent::SettingComponent() = default;

SettingComponent::SettingComponent(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

SettingComponent::~SettingComponent() = default;

// Stores the folder without opening anything. The check is on the store itself, so an earlier read
// of a setting closes the window just as Awake does.
void SettingComponent::SetFolder(std::filesystem::path folder)
{
    if (m_Store)
    {
        Engine::Log::Error("SettingComponent: the settings folder is set after the store was opened at " +
                           m_Store->GetFilePath().string() + "; set it before the component wakes.");
        return;
    }
    m_Folder = std::move(folder);
}

void SettingComponent::Awake()
{
    FrameworkComponent::Awake();
    // Called for its effect: the store is opened now, not at the first setting read.
    Store();
}

Engine::SettingsStore& SettingComponent::Store() const
{
    // Runs from const getters too, which is why the store is mutable. The default path is looked
    // up at this moment, and only if no folder was given.
    if (!m_Store)
        m_Store = std::make_unique<Engine::SettingsStore>(
            m_Folder ? *m_Folder : Engine::DataPaths::GetPersistentDataPath());
    return *m_Store;
}

}  // namespace Framework

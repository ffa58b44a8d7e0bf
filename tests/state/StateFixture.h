// Fixture of the player-state tests: a world with the data-table, configuration, settings and
// notification services, GameEntry pointing at them, and every table and configuration value of
// the shipped content (read from the built resource tree). A test may edit `content` (add, drop
// or change rows and configuration values) before calling Install(), and may reopen the settings
// over the same folder to play a second launch.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "data/ContentSet.h"
#include "data/DataRowTypes.h"
#include "data/DataSetup.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserPrefs.h"

namespace TestSupport
{

class StateFixture : public ::testing::Test
{
protected:
    // The shipped content, read once per test program.
    static const Mirova::ContentSet& ShippedContent()
    {
        static const Mirova::ContentSet shipped = []
        {
            std::vector<std::string> problems;
            Mirova::ContentSet set = Mirova::ContentSet::Read(MIROVA_RESOURCES_DIR, problems);
            for (const std::string& problem : problems)
                ADD_FAILURE() << "shipped content: " << problem;
            return set;
        }();
        return shipped;
    }

    void SetUp() override
    {
        Engine::DataPaths::SetPersistentDataPath(data.Path());
        content = ShippedContent();
        world = std::make_unique<Engine::World>();
        Mirova::EventManager::DestroyInstance();
        Mirova::ProxyManager::DestroyInstance();
        OpenServices();
    }

    void TearDown() override
    {
        Mirova::ProxyManager::DestroyInstance();
        Mirova::EventManager::DestroyInstance();
        ClearGameEntry();
        world.reset();
        Mirova::UserPrefs::SetStore(nullptr);
        prefs.reset();
        Engine::DataPaths::SetPersistentDataPath({});
    }

    // Puts every table and configuration value of `content` into the services. Once per launch.
    void Install()
    {
        Mirova::ForEachTableRowType(
            [this]<class Row>()
            {
                auto* table = tables->CreateDataTable<Row>();
                ASSERT_NE(table, nullptr);
                for (const Row& row : content.Rows<Row>())
                {
                    std::string error;
                    ASSERT_TRUE(table->AddDataRow(row, &error)) << error;
                }
            });
        for (const auto& [name, entry] : content.Config)
            config->AddConfig(name, entry.boolValue, entry.intValue, entry.floatValue, entry.stringValue);
    }

    // A later launch over the same data folder: the proxies, the event bus and the services
    // (with their tables and configuration) are made anew; `content` keeps its edits.
    void Relaunch()
    {
        Mirova::ProxyManager::DestroyInstance();
        Mirova::EventManager::DestroyInstance();
        ClearGameEntry();
        Mirova::UserPrefs::SetStore(nullptr);
        prefs.reset();
        world = std::make_unique<Engine::World>();
        OpenServices();
        Install();
    }

    // Sets (or adds) an int configuration value in `content`.
    void SetConfigInt(const std::string& name, int value)
    {
        Framework::ConfigEntry& entry = content.Config[name];
        entry.name = name;
        entry.intValue = value;
        entry.floatValue = static_cast<float>(value);
        entry.boolValue = value != 0;
        entry.stringValue = std::to_string(value);
    }

    Engine::SettingsStore& Settings() { return settings->Store(); }

    // Runs frames of 1/45 s (notifications of the framework arrive in a later frame).
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world->Tick(1.0 / 45);
    }

    TempFolder data;
    Mirova::ContentSet content;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::PreferenceStore> prefs;
    Framework::DataTableComponent* tables = nullptr;
    Framework::ConfigComponent* config = nullptr;
    Framework::SettingComponent* settings = nullptr;
    Framework::EventComponent* events = nullptr;

private:
    void OpenServices()
    {
        Engine::SceneObject* services = world->CreateObject("GameRoot");
        tables = services->AddComponent<Framework::DataTableComponent>();
        config = services->AddComponent<Framework::ConfigComponent>();
        settings = services->AddComponent<Framework::SettingComponent>();  // opens <data>/settings.json
        events = services->AddComponent<Framework::EventComponent>();
        Mirova::DataSetup::InstallTableFormats(*tables);
        Mirova::DataSetup::InstallConfigFormat(*config);
        prefs = std::make_unique<Engine::PreferenceStore>(data.Path());
        Mirova::UserPrefs::SetStore(prefs.get());
        Mirova::GameEntry::DataTable = tables;
        Mirova::GameEntry::Config = config;
        Mirova::GameEntry::Setting = settings;
        Mirova::GameEntry::Event = events;
    }

    static void ClearGameEntry()
    {
        Mirova::GameEntry::DataTable = nullptr;
        Mirova::GameEntry::Config = nullptr;
        Mirova::GameEntry::Setting = nullptr;
        Mirova::GameEntry::Event = nullptr;
    }
};

}  // namespace TestSupport

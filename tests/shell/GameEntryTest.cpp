/*
 * Checks that the shipped start scene brings up the services GameEntry hands out, and that a
 * further scene can be loaded and unloaded over it. Both tests point the data paths at a temporary
 * folder and the resources, register the component types, and then load the scene into a fresh
 * world by ticking it. The services live in that world, so they are gone when it is destroyed. The
 * paths are shared by the process and are put back at the end.
 */
#include <gtest/gtest.h>

#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "resources/AssetResourceComponent.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"
#include "../platform/engine/TempFolder.h"

using namespace Mirova;

// The start scene of the content set carries every service GameEntry hands out.
TEST(ShellGameEntry, TheStartSceneProvidesEveryService)
{
    // Declared outside the inner block, so the folder is still there while the world shuts down.
    TempFolder data;
    Engine::DataPaths::SetPersistentDataPath(data.Path());
    Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    // The scene names its components by type, so the types must be known before it loads;
    // otherwise the load would log the error checked below.
    RegisterGameComponents();
    {
        Engine::LogCapture capture;
        Engine::World world;
        auto scene = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher");
        ASSERT_TRUE(scene);
        auto op = world.GetScenes().LoadSceneAsync(scene);
        // Loading needs ticks to advance. The limit of ten keeps a load that hangs from blocking
        // the run, and the check after the loop then reports it.
        for (int i = 0; i < 10 && !op->IsDone(); ++i)
            world.Tick(1.0 / 45);
        world.Tick(1.0 / 45);
        ASSERT_TRUE(op->IsDone());
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "unknown component type"));

        // Resource, Sound and UI are used through their pointers further down, so a missing one
        // ends the test here; the others are just reported.
        ASSERT_NE(GameEntry::Resource, nullptr);
        EXPECT_NE(GameEntry::Base, nullptr);
        EXPECT_NE(GameEntry::Config, nullptr);
        EXPECT_NE(GameEntry::DataTable, nullptr);
        EXPECT_NE(GameEntry::Entity, nullptr);
        EXPECT_NE(GameEntry::Event, nullptr);
        EXPECT_NE(GameEntry::Localization, nullptr);
        EXPECT_NE(GameEntry::Procedure, nullptr);
        EXPECT_NE(GameEntry::Scene, nullptr);
        EXPECT_NE(GameEntry::Setting, nullptr);
        ASSERT_NE(GameEntry::Sound, nullptr);
        ASSERT_NE(GameEntry::UI, nullptr);
        // The scene must bring the game's own resource manager, which the cast tells apart from
        // another type behind the same interface.
        EXPECT_NE(dynamic_cast<AssetResourceComponent*>(GameEntry::Resource->GetResourceManager()), nullptr);
        for (const char* group : {"Music", "Sound", "UISound"})
            EXPECT_TRUE(GameEntry::Sound->HasSoundGroup(group)) << group;
        // Every group the form table names exists.
        for (const char* group : {"Default-0", "Float-0", "Dialog-0", "Tips-0", "Loading-0"})
            EXPECT_TRUE(GameEntry::UI->HasUIGroup(group)) << group;
    }
    EXPECT_EQ(GameEntry::Resource, nullptr);  // cleared with the start scene
    // Later tests in the process must not inherit a path to a folder that is removed with this
    // test.
    Engine::DataPaths::SetResourceRoot({});
    Engine::DataPaths::SetPersistentDataPath({});
}

// The shipped test scene loads through the scene service over the start scene, and unloads.
TEST(ShellGameEntry, TheShippedTestSceneLoadsAndUnloadsThroughTheSceneService)
{
    TempFolder data;
    Engine::DataPaths::SetPersistentDataPath(data.Path());
    Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
    RegisterGameComponents();
    {
        Engine::World world;
        auto start = world.GetScenes().LoadSceneAsync(Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/Launcher"));
        for (int i = 0; i < 10; ++i)
            world.Tick(1.0 / 45);
        ASSERT_TRUE(start->IsDone());
        ASSERT_NE(GameEntry::Scene, nullptr);
        const std::string test = "Assets/GameMain/Resources/Scenes/Test.scene";
        GameEntry::Scene->LoadScene(test);
        for (int i = 0; i < 10; ++i)
            world.Tick(1.0 / 45);
        EXPECT_TRUE(GameEntry::Scene->SceneIsLoaded(test));
        Engine::SceneObject* station = world.FindObject("TestStation");
        ASSERT_NE(station, nullptr);
        EXPECT_NE(world.GetMainCamera(), nullptr);
        // The raw pointer cannot tell that its object was destroyed, but this reference turns
        // false when the scene is unloaded.
        Engine::Ref<Engine::SceneObject> ref(station);
        GameEntry::Scene->UnloadScene(test);
        world.Tick(1.0 / 45);
        EXPECT_FALSE(ref);
        EXPECT_NE(world.FindObject("GameRoot"), nullptr);  // the start scene stays
    }
    Engine::DataPaths::SetResourceRoot({});
    Engine::DataPaths::SetPersistentDataPath({});
}

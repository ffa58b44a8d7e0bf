/*
 * Drives asset, binary and scene loading through the engine's components, with a temporary folder
 * as the resource root. Tests write files under that root, ask for them by project paths starting
 * with "Assets/GameMain/Resources/", and advance the world by hand, since queued loads progress
 * only with its frames. Shared callbacks record results and progress in the fixture, while
 * synchronous and binary loads answer inside the call. The resource root and the asset table are
 * process-wide: the fixture clears the first, and the one test that uses the table resets it
 * itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/engine/TempFolder.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SceneEvents.h"
#include "resources/AssetResourceComponent.h"

using namespace Engine;
using namespace Framework;
using Mirova::AssetResourceComponent;

namespace
{
// Length of a frame when a test does not care about time; the delay test passes its own.
constexpr double kFrame = 1.0 / 45.0;

// One finished load, with the frame its callback ran in. On failure the asset is null, on success
// the error is empty. The shared pointer keeps the asset alive as long as the record exists.
struct Outcome
{
    std::string name;
    std::int64_t frame;
    bool success;
    std::string error;
    std::shared_ptr<Asset> asset;
    UserData userData;
};

class AssetResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is set before the components exist, so they do not see another folder first.
        DataPaths::SetResourceRoot(root.Path());
        SceneObject* framework = world.CreateObject("GameRoot");
        events = framework->AddComponent<EventComponent>();
        resources = framework->AddComponent<ResourceComponent>();
        scenes = framework->AddComponent<SceneComponent>();
        // Added last: the resource service it plugs into is then already on the same object.
        manager = framework->AddComponent<AssetResourceComponent>();
        callbacks.success = [this](const std::string& name, const std::shared_ptr<Asset>& asset, float,
                                   const UserData& ud) {
            outcomes.push_back({name, world.GetTime().frameCount, true, {}, asset, ud});
        };
        callbacks.failure = [this](const std::string& name, LoadResourceStatus, const std::string& error,
                                   const UserData& ud) {
            outcomes.push_back({name, world.GetTime().frameCount, false, error, nullptr, ud});
        };
        callbacks.update = [this](const std::string&, float p, const UserData&) { progress.push_back(p); };
    }
    // The root is a process-wide setting and the folder is deleted with the fixture, so later
    // tests must not inherit it.
    void TearDown() override { DataPaths::SetResourceRoot({}); }

    // Takes a path relative to the resource root, without the "Assets/GameMain/Resources/" that
    // loads use. Binary mode keeps the bytes exactly as given.
    void Write(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories((root.Path() / relative).parent_path());
        std::ofstream(root.Path() / relative, std::ios::binary) << text;
    }
    // Queued loads, delays and events move on only through these calls, so tests can count frames
    // exactly.
    void Tick(int frames = 1, double seconds = kFrame)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(seconds);
    }

    // Declared before the world and so destroyed after it: the folder exists for as long as the
    // components do. The component pointers below are owned by the world, not by the fixture.
    TempFolder root;
    World world;
    EventComponent* events = nullptr;
    ResourceComponent* resources = nullptr;
    SceneComponent* scenes = nullptr;
    AssetResourceComponent* manager = nullptr;
    LoadAssetCallbacks callbacks;
    std::vector<Outcome> outcomes;
    std::vector<float> progress;
};
}  // namespace

TEST_F(AssetResourceTest, PlugsIntoTheResourceServiceWhenItWakes)
{
    // No Tick has run yet, so the manager registers itself while it is being added.
    EXPECT_EQ(resources->GetResourceManager(), manager);
}

TEST_F(AssetResourceTest, QueuedLoadsCompleteOnePerFrameInRequestOrder)
{
    Write("Configs/A.txt", "a");
    Write("Configs/B.txt", "b");
    Write("Configs/C.txt", "c");
    Tick();
    // Requests made in frame N finish one at a time: A in N+1, B in N+2, C in N+3. The four ticks
    // below leave one frame to spare.
    std::int64_t requested = world.GetTime().frameCount;
    for (const char* name : {"A", "B", "C"})
        resources->LoadAsset(std::string("Assets/GameMain/Resources/Configs/") + name + ".txt", AssetType::Any, 0,
                             callbacks, std::string(name));
    // LoadAsset only queues a valid name, so all three still wait.
    EXPECT_EQ(resources->GetLoadWaitingAssetCount(), 3);
    Tick(4);
    ASSERT_EQ(outcomes.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(outcomes[i].success);
        EXPECT_EQ(outcomes[i].frame, requested + 1 + i);
        // The user data comes back as the std::string it was passed as; any_cast throws on any
        // other type, even a string literal.
        EXPECT_EQ(std::any_cast<std::string>(outcomes[i].userData), std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(std::static_pointer_cast<TextAsset>(outcomes[i].asset)->GetText(),
                  std::string(1, static_cast<char>('a' + i)));
    }
}

TEST_F(AssetResourceTest, RandomDelayReportsProgressThenSucceeds)
{
    Write("Configs/Slow.txt", "slow");
    // Equal limits take the chance out of the random delay and fix it at half a second.
    manager->m_MinLoadAssetRandomDelaySeconds = 0.5f;
    manager->m_MaxLoadAssetRandomDelaySeconds = 0.5f;
    resources->LoadAsset("Assets/GameMain/Resources/Configs/Slow.txt", AssetType::Any, 0, callbacks);
    Tick(1, 0.2);
    ASSERT_EQ(progress.size(), 1u);
    // Progress is elapsed time over delay: 0.2 / 0.5 = 0.4. After the next frame 0.4 s have
    // passed, which is still too short to finish.
    EXPECT_NEAR(progress[0], 0.4f, 1e-4f);
    Tick(1, 0.2);
    EXPECT_TRUE(outcomes.empty());
    Tick(1, 0.2);  // 0.6 s after the request: the first frame past the delay
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].success);
}

TEST_F(AssetResourceTest, SecondLoadOfAPathIsTheCachedAsset)
{
    Write("Configs/A.txt", "a");
    const std::string name = "Assets/GameMain/Resources/Configs/A.txt";
    resources->LoadAsset(name, AssetType::Any, 0, callbacks);
    Tick(2);
    EXPECT_TRUE(manager->HasCachedAsset(name));
    std::filesystem::remove(root.Path() / "Configs/A.txt");  // the cache answers without the file
    resources->LoadAsset(name, AssetType::Any, 0, callbacks);
    Tick(2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1].success);
    // The pointers are compared, not the contents: both loads, and the synchronous one below, must
    // share a single object.
    EXPECT_EQ(outcomes[0].asset.get(), outcomes[1].asset.get());
    EXPECT_EQ(manager->LoadAssetSync(name, AssetType::Text).get(), outcomes[0].asset.get());
}

TEST_F(AssetResourceTest, UnloadUnusedAssetsDropsWhatOnlyTheCacheHoldsAndKeepsHeldAssets)
{
    Write("Configs/Held.txt", "held");
    Write("Configs/Loose.txt", "old");
    const std::string held = "Assets/GameMain/Resources/Configs/Held.txt";
    const std::string loose = "Assets/GameMain/Resources/Configs/Loose.txt";
    // This local variable is the second owner that protects the asset from being unloaded.
    const std::shared_ptr<Asset> heldAsset = resources->LoadAssetSync(held, AssetType::Text);
    // The returned pointer is gone at the end of the statement, which leaves the cache as the only
    // owner.
    ASSERT_NE(resources->LoadAssetSync(loose, AssetType::Text), nullptr);  // nobody keeps it
    ASSERT_TRUE(manager->HasCachedAsset(loose));

    // Changes the file while the cache still holds the old text, so reading "new" later proves
    // that the file was opened again.
    Write("Configs/Loose.txt", "new");
    // The answer is the number of assets dropped: only the loose one, as the other has an owner
    // outside the cache.
    EXPECT_EQ(resources->UnloadUnusedAssets(), 1);
    EXPECT_FALSE(manager->HasCachedAsset(loose));
    EXPECT_EQ(manager->GetCachedAsset(held), heldAsset);
    // The next load reads the file again.
    EXPECT_EQ(resources->LoadAssetSync<TextAsset>(loose)->GetText(), "new");
    // The load above put the file back into the cache and its temporary pointer has expired, so it
    // is dropped once more. After that only the held asset is left and the count is 0.
    EXPECT_EQ(resources->UnloadUnusedAssets(), 1);
    EXPECT_EQ(resources->UnloadUnusedAssets(), 0);
}

TEST_F(AssetResourceTest, InvalidNamesFailAtOnceAndMissingFilesFailInTheirTurn)
{
    resources->LoadAsset("", AssetType::Any, 0, callbacks);
    resources->LoadAsset("GameMain/Resources/A.txt", AssetType::Any, 0, callbacks);
    // No frame has passed: an empty name or one that does not start with "Assets/" fails inside
    // LoadAsset and does not enter the queue.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].error, "Asset name is invalid.");
    EXPECT_EQ(outcomes[1].error, "Asset name 'GameMain/Resources/A.txt' is invalid.");

    // With the ".." resolved, the name below leads to this existing file, so the failure comes
    // from the form of the name and not from a missing file. The prefix is right, so the request
    // is queued and fails only in its turn.
    Write("secret.txt", "outside");
    resources->LoadAsset("Assets/GameMain/Resources/Configs/../secret.txt", AssetType::Any, 0, callbacks);
    resources->LoadAsset("Assets/GameMain/Resources/Configs/Missing.txt", AssetType::Any, 0, callbacks);
    // Failing requests take a frame each as well; three frames are enough for two.
    Tick(3);
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_FALSE(outcomes[2].success);
    EXPECT_EQ(outcomes[2].error, "Can not load this asset from asset database.");
    EXPECT_FALSE(outcomes[3].success);
}

TEST_F(AssetResourceTest, TheProjectPathsOwnExtensionWinsAndBytesAreHandedOverAsBytes)
{
    Write("DataTables/Theme.txt", "text form");
    // The length is needed because the second byte is zero: without it the string would end after
    // one byte.
    Write("DataTables/Theme.bytes", std::string("\x05\x00\x01", 3));
    auto bytes = manager->LoadAssetSync<TextAsset>("Assets/GameMain/Resources/DataTables/Theme.bytes");
    auto text = manager->LoadAssetSync<TextAsset>("Assets/GameMain/Resources/DataTables/Theme.txt");
    ASSERT_TRUE(bytes && text);
    EXPECT_TRUE(bytes->IsBinary());
    EXPECT_EQ(bytes->GetBytes().size(), 3u);
    EXPECT_FALSE(text->IsBinary());
    EXPECT_EQ(text->GetText(), "text form");
    // Turns a project path into a resource name by removing the prefix and the extension. Both
    // Theme files share that name, so the extension has to travel separately for the right one to
    // be found.
    EXPECT_EQ(AssetResourceComponent::GetResourcesAssetName("Assets/GameMain/Resources/DataTables/Theme.bytes"),
              "DataTables/Theme");
    EXPECT_EQ(manager->HasAsset("Assets/GameMain/Resources/DataTables/Theme.bytes"), HasAssetResult::Binary);
    EXPECT_EQ(manager->HasAsset(""), HasAssetResult::NotExist);
    // No such file was written: for these names the answer follows from the path alone and is no
    // proof that the file exists.
    EXPECT_EQ(manager->HasAsset("Assets/anything.txt"), HasAssetResult::Asset);
}

TEST_F(AssetResourceTest, AnExtensionNamesTheOnlyFileAShortNameWithoutOneTakesAnyKnownOne)
{
    Write("DataTables/Theme.txt", "text form");
    Write("DataTables/Title.bytes", "compiled");
    Write("Sounds/Click#3.WAV", "RIFF");
    Write("Configs/Mixed.Csv", "mixed case");
    struct Case
    {
        const char* assetName;
        bool loads;
        // Null for a file that is not a text asset, whose text is then not compared. Rows that do
        // not load leave it unused.
        const char* text;  // the text of the file found, when it is a text asset
    };
    const Case cases[] = {
        {"Assets/GameMain/Resources/DataTables/Theme.bytes", false, ""},  // no fallback to Theme.txt
        {"Assets/GameMain/Resources/DataTables/Title.txt", false, ""},    // nor the other way round
        {"Assets/GameMain/Resources/DataTables/Theme.txt", true, "text form"},
        {"Assets/GameMain/Resources/DataTables/Theme", true, "text form"},  // no extension: any known one
        {"Assets/GameMain/Resources/DataTables/Title", true, "compiled"},
        {"Assets/GameMain/Resources/Sounds/Click#3.wav", true, nullptr},  // letter case aside
        {"Assets/GameMain/Resources/Configs/Mixed.csv", true, "mixed case"},
        {"Assets/GameMain/Resources/Configs/Mixed", true, "mixed case"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.assetName);
        // Makes entry 0 belong to the current row.
        outcomes.clear();
        resources->LoadAsset(c.assetName, AssetType::Any, 0, callbacks);
        Tick(2);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].success, c.loads) << outcomes[0].error;
        if (c.loads && c.text)
        {
            EXPECT_EQ(std::static_pointer_cast<TextAsset>(outcomes[0].asset)->GetText(), c.text);
        }
        // The synchronous load must agree with the queued one, also for names that were just
        // refused.
        EXPECT_EQ(manager->LoadAssetSync(c.assetName, AssetType::Any) != nullptr, c.loads);
    }
    // A ".bytes" file found by its full name is handed over as binary; the table above read the
    // same file through its short name.
    auto bytes = manager->LoadAssetSync<TextAsset>("Assets/GameMain/Resources/DataTables/Title.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->IsBinary());

    std::string error;
    // With an extension given, the message names the exact file that was looked for, not just the
    // resource.
    EXPECT_FALSE(BuiltinResources::Resolve("DataTables/Theme", AssetType::Text, "bytes", &error));
    EXPECT_EQ(error, "No resource 'DataTables/Theme.bytes'.");
    // The file exists but is of another kind, and that gets a message of its own, distinct from a
    // missing file.
    EXPECT_FALSE(BuiltinResources::Resolve("DataTables/Theme", AssetType::Scene, "txt", &error));
    EXPECT_EQ(error, "Resource 'DataTables/Theme.txt' is not of type Scene.");
}

TEST_F(AssetResourceTest, BinaryLoadsAnswerAtOnce)
{
    Write("Configs/GlobalConfig.bytes", "raw");
    std::vector<std::string> seen;
    LoadBinaryCallbacks binary;
    binary.success = [&](const std::string&, const std::string& bytes, float duration, const UserData&) {
        seen.push_back(bytes + "@" + std::to_string(duration));
    };
    binary.failure = [&](const std::string&, LoadResourceStatus, const std::string& error, const UserData&) {
        seen.push_back("failed: " + error);
    };
    resources->LoadBinary("Assets/GameMain/Resources/Configs/GlobalConfig.bytes", binary);
    resources->LoadBinary("", binary);
    resources->LoadBinary("Configs/GlobalConfig.bytes", binary);
    // Three answers without a Tick: binary loads skip the queue and call back before LoadBinary
    // returns, failures included.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "raw@0.000000");
    EXPECT_EQ(seen[1], "failed: Binary asset name is invalid.");
    EXPECT_EQ(seen[2], "failed: Binary asset name 'Configs/GlobalConfig.bytes' is invalid.");
    EXPECT_EQ(manager->GetBinaryPath("Assets/GameMain/Resources/Configs/GlobalConfig.bytes"),
              (root.Path() / "Configs/GlobalConfig.bytes").string());
    // A name that climbs out with ".." gives an empty path rather than one outside the resource
    // folder.
    EXPECT_EQ(manager->GetBinaryPath("Assets/GameMain/Resources/../etc/passwd"), "");
}

TEST_F(AssetResourceTest, PackageMembersAreNotSupported)
{
    try
    {
        (void)manager->AssetCount();
        // Reached only when the call did not throw. The try block is used instead of EXPECT_THROW
        // because the text, which names the member, is checked too.
        FAIL() << "AssetCount should not be supported";
    }
    catch (const Mirova::NotSupportedError& e)
    {
        EXPECT_STREQ(e.what(), "AssetCount");
    }
    EXPECT_THROW(manager->UpdateResources(nullptr), Mirova::NotSupportedError);
    try
    {
        (void)manager->ReadOnlyVersionListSerializer();
    }
    catch (const Mirova::NotSupportedError& e)
    {
        EXPECT_STREQ(e.what(), "ReadWriteVersionListSerializer");
    }
}

TEST_F(AssetResourceTest, ScenesLoadOverFramesWithNotificationsAndUnload)
{
    // Builds six root objects as JSON, "Root0" to "Root5", with a comma before each but the first.
    // Several roots give the load work to spread over frames.
    std::string roots;
    for (int i = 0; i < 6; ++i)
        roots += std::string(i ? "," : "") + R"({"name": "Root)" + std::to_string(i) + R"("})";
    Write("Scenes/Test.scene", R"({"name": "Test", "roots": [)" + roots + "]}");
    const std::string sceneName = "Assets/GameMain/Resources/Scenes/Test.scene";

    std::vector<float> updates;
    std::vector<std::string> journal;
    // Only its address matters: it is passed as user data and must come back unchanged with the
    // success event.
    int requester = 0;
    events->Subscribe(LoadSceneUpdateEventArgs::kEventId, EventHandler([&](const void*, const GameEventArgs& e) {
                          // The cast relies on the subscription: a handler for this event id
                          // receives this argument type.
                          updates.push_back(static_cast<const LoadSceneUpdateEventArgs&>(e).Progress);
                      }));
    events->Subscribe(LoadSceneSuccessEventArgs::kEventId, EventHandler([&](const void*, const GameEventArgs& e) {
                          auto& s = static_cast<const LoadSceneSuccessEventArgs&>(e);
                          journal.push_back("loaded " + s.SceneAssetName);
                          EXPECT_TRUE(IsUserData(s.UserData, &requester));
                      }));
    events->Subscribe(UnloadSceneSuccessEventArgs::kEventId, EventHandler([&](const void*, const GameEventArgs& e) {
                          journal.push_back("unloaded " +
                                            static_cast<const UnloadSceneSuccessEventArgs&>(e).SceneAssetName);
                      }));
    events->Subscribe(LoadSceneFailureEventArgs::kEventId,
                      EventHandler([&](const void*, const GameEventArgs&) { journal.push_back("failed"); }));

    // LoadScene only starts the work, so the scene counts as loading right after the call and
    // needs the ticks below to finish.
    scenes->LoadScene(sceneName, 0, &requester);
    EXPECT_TRUE(scenes->SceneIsLoading(sceneName));
    Tick(6);
    // Comparing the whole journal also shows that success was announced once and that no failure
    // came with it.
    ASSERT_EQ(journal, (std::vector<std::string>{"loaded " + sceneName}));
    ASSERT_FALSE(updates.empty());
    // Progress may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(updates.begin(), updates.end()));
    EXPECT_TRUE(scenes->SceneIsLoaded(sceneName));
    SceneObject* root3 = world.FindObject("Root3");
    ASSERT_NE(root3, nullptr);
    // Objects from the file carry the id of their scene, which is registered under the short name
    // "Test" and not under the asset path. That id is how they can be told from other objects in
    // the world.
    EXPECT_EQ(root3->GetSceneId(), world.GetScenes().GetSceneId("Test"));

    // Unlike the raw pointer, the Ref can be tested after the object is gone; root3 itself must
    // not be used after the unload.
    Ref<SceneObject> ref(root3);
    scenes->UnloadScene(sceneName, &requester);
    Tick(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "unloaded " + sceneName);
    EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());

    LogCapture capture;
    // A scene without a file must end in a failure event as well as a log entry naming it, hence
    // the capture set up before the request.
    scenes->LoadScene("Assets/GameMain/Resources/Scenes/Nowhere.scene", 0, &requester);
    Tick(3);
    EXPECT_EQ(journal.back(), "failed");
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST(EngineBuiltinResources, NamesStayInsideTheRoot)
{
    struct Case
    {
        const char* name;
        bool safe;
    };
    // A safe name consists of plain, non-empty parts joined by "/". A "." or ".." part, a doubled
    // or leading slash, a backslash or an empty name is refused, while "#" is allowed because
    // asset ids need it.
    for (Case c : {Case{"Configs/AssetTable", true}, Case{"UI/UIForms/UIMainForm#10000", true},
                   Case{"../secret", false}, Case{"Configs/../../x", false}, Case{"/etc/passwd", false},
                   Case{"Configs//x", false}, Case{"./x", false}, Case{"a\\b", false}, Case{"", false}})
        EXPECT_EQ(BuiltinResources::IsSafeName(c.name), c.safe) << c.name;
    std::string error;
    // Resolve applies the rule itself, so a caller that skipped IsSafeName gets an error text and
    // no file.
    EXPECT_FALSE(BuiltinResources::Resolve("../secret", AssetType::Any, {}, &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
}

#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "resources/ResourceExtension.h"

TEST_F(AssetResourceTest, LoadsByAssetIdThroughTheAssetTable)
{
    using namespace Mirova;
    // The fixture does not reset the asset table, so rows left by another test are dropped here,
    // and this test's own rows are dropped at its end.
    AssetTableXMLProvider::ResetForTests();
    AssetTable::DestroyInstance();
    Write("UI/UIForms/UIMainForm#10000.prefab", R"({"name": "UIMainForm"})");
    // The folder column holds the full project path here. Folder, name and extension joined give
    // the asset name that the callback reports below.
    AssetTableXMLProvider::Init(R"(<AssetTable><AssetInfos>
        <AssetInfo AID="10000" NWE="UIMainForm#10000" RPA="Assets/GameMain/Resources/UI/UIForms" EXT="prefab"/>
      </AssetInfos></AssetTable>)");

    EXPECT_TRUE(ResourceExtension::HasAsset(*resources, 10000));
    EXPECT_FALSE(ResourceExtension::HasAsset(*resources, 10001));
    // An id without a row starts no load and calls neither callback. It is asked for first, so a
    // stray answer would show up ahead of the real one.
    ResourceExtension::LoadAsset(*resources, 10001, callbacks, std::string("unknown"));
    ResourceExtension::LoadAsset(*resources, 10000, AssetType::ObjectTemplate, callbacks, std::string("form"));
    Tick(3);
    ASSERT_EQ(outcomes.size(), 1u);  // the unknown id called nothing
    EXPECT_TRUE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].name, "Assets/GameMain/Resources/UI/UIForms/UIMainForm#10000.prefab");
    EXPECT_EQ(std::any_cast<std::string>(outcomes[0].userData), "form");
    // The requested type is passed on with the id, so the prefab arrives as an object template.
    EXPECT_EQ(outcomes[0].asset->GetType(), AssetType::ObjectTemplate);

    AssetTableXMLProvider::ResetForTests();
    AssetTable::DestroyInstance();
}

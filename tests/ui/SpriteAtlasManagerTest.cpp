// SpriteAtlasManager over a fresh resource tree: atlases by asset id through a small asset table,
// cached once loaded, tried again while they do not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/ResourceFixture.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "ui/SpriteAtlasManager.h"

namespace
{
using Mirova::SpriteAtlasManager;

constexpr int kMain = 40003;      // entry and index
constexpr int kClothes = 40005;   // entry; the index is written by the test
constexpr int kShop = 40006;      // entry; a malformed index
constexpr int kUnlisted = 40099;  // no entry

// Builds the JSON index of a one-sprite atlas. The doubled braces are fmt escapes for literal
// ones, so only {0}, {1} and {2} are filled in: Index("Main", 40003, "smile") names the image
// "Main#40003.png". The tests write the index but no image file, so a sprite must be answerable
// from the index alone.
std::string Index(const char* name, int id, const char* sprite)
{
    return fmt::format(R"({{"atlas": "{0}", "assetId": {1}, "image": "{0}#{1}.png", "width": 64, "height": 32,
        "sprites": {{"{2}": {{"x": 0, "y": 0, "w": 32, "h": 16}}}}}})",
                       name, id, sprite);
}

class SpriteAtlasManagerTest : public TestSupport::ResourceFixture
{
protected:
    SpriteAtlasManagerTest()
    {
        // Reset comes before Init, since it also empties the provider that Init fills.
        Reset();
        std::string xml = "<AssetTable><AssetInfos>";
        // kUnlisted gets no row here; that absence is what its test case relies on.
        for (auto [id, name] : {std::pair{kMain, "Main"}, {kClothes, "Clothes"}, {kShop, "Shop"}})
            xml += fmt::format(
                R"(<AssetInfo AID="{0}" NWE="{1}#{0}" RPA="Assets/GameMain/Resources/SpriteAtlas" EXT="asset"/>)",
                id, name);
        Mirova::AssetTableXMLProvider::Init(xml + "</AssetInfos></AssetTable>");
        WriteFile("SpriteAtlas/Main#40003.asset", Index("Main", kMain, "smile"));
        WriteFile("SpriteAtlas/Shop#40006.asset", R"({"atlas": "Shop"})");
    }
    ~SpriteAtlasManagerTest() override { Reset(); }

    // Drops the manager, and the atlases cached in it, along with the asset table and its
    // provider. All three outlive a single test, so this runs both before and after each one;
    // without it an atlas loaded earlier could answer for a file that this test never wrote.
    static void Reset()
    {
        SpriteAtlasManager::DestroyInstance();
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
    }
    static SpriteAtlasManager& Atlases() { return SpriteAtlasManager::Instance(); }
};

TEST_F(SpriteAtlasManagerTest, AnAtlasLoadsByItsAssetIdOnceAndStaysForTheRun)
{
    Mirova::Sprite smile = Atlases().GetSprite(kMain, "smile");
    ASSERT_TRUE(smile);
    // The sprite carries the asset id as text, not the atlas name "Main" from the index.
    EXPECT_EQ(smile.atlas, "40003");
    EXPECT_EQ(smile.name, "smile");
    EXPECT_EQ(smile.info->w, 32);
    EXPECT_TRUE(Atlases().IsLoaded(kMain));

    // The file is gone: the cached atlas still answers.
    std::filesystem::remove(FilePath("SpriteAtlas/Main#40003.asset"));
    EXPECT_TRUE(Atlases().GetSprite(kMain, "smile"));

    Engine::SceneObject* object = world.CreateObject("Icon");
    auto* image = object->AddComponent<Engine::Image>();
    EXPECT_TRUE(Atlases().SetSprite(*image, kMain, "smile"));
    EXPECT_EQ(image->GetAtlas(), "40003");
    EXPECT_EQ(image->GetSprite(), "smile");

    // The capture starts only now, so the warning it finds belongs to the failed request below.
    Engine::LogCapture log;
    EXPECT_FALSE(Atlases().SetSprite(*image, kMain, "frown"));
    EXPECT_EQ(image->GetSprite(), "smile") << "an absent sprite leaves the image as it was";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no sprite 'frown'"));
}

// Failures must not be cached. An unlisted id, a listed id without a file and an index without its
// sprites each fail at a different stage, yet all answer an empty sprite and leave the atlas
// unloaded.
TEST_F(SpriteAtlasManagerTest, AnAtlasThatDoesNotLoadAnswersNoSpriteAndIsTriedAgainNextTime)
{
    const struct
    {
        const char* name;
        int id;
        const char* logged;
    } cases[] = {
        {"no asset-table entry", kUnlisted, "no entry 40099"},
        {"no index file", kClothes, "40005"},
        {"malformed index", kShop, "malformed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            // A new capture for each attempt: the second message can't be left over from the
            // first, so it proves a second load.
            Engine::LogCapture log;
            EXPECT_FALSE(Atlases().GetSprite(c.id, "any"));
            EXPECT_FALSE(Atlases().IsLoaded(c.id));
            EXPECT_TRUE(log.Contains(c.logged)) << "each attempt loads again, and says why it failed";
        }
    }

    // The missing index appears: the next request finds it.
    WriteFile("SpriteAtlas/Clothes#40005.asset", Index("Clothes", kClothes, "top_beach_1"));
    EXPECT_TRUE(Atlases().GetSprite(kClothes, "top_beach_1"));
    EXPECT_TRUE(Atlases().IsLoaded(kClothes));
}

}  // namespace

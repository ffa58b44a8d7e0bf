#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/render/SpriteCatalog.h"

using namespace Engine;

namespace
{
void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const char* kClothes = R"({"atlas": "Clothes", "assetId": 40005, "image": "Clothes#40005.png",
    "width": 256, "height": 128,
    "sprites": {"top_beach_1": {"x": 0, "y": 0, "w": 96, "h": 64, "pivot": [0.5, 0]},
                "shoe_2": {"x": 96, "y": 64, "w": 32, "h": 64, "trim": [4, 10, 20, 54]}}})";
}  // namespace

TEST(SpriteCatalog, ReadsTheIndexesOfAFolderByNameAndId)
{
    TempFolder root;
    Write(root / "SpriteAtlas/Clothes#40005.asset", kClothes);
    Write(root / "SpriteAtlas/Clothes#40005.png", "not read");
    Write(root / "SpriteAtlas/notes.txt", "{}");  // not an index

    SpriteCatalog catalog;
    EXPECT_EQ(catalog.LoadFolder(root.Path()), 1);
    const AtlasInfo* byName = catalog.FindAtlas("Clothes");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(catalog.FindAtlas("40005"), byName);
    EXPECT_EQ(byName->assetId, 40005);
    EXPECT_EQ(byName->image, root / "SpriteAtlas/Clothes#40005.png");
    EXPECT_EQ(byName->width, 256);
    EXPECT_EQ(byName->height, 128);

    const SpriteInfo* top = catalog.FindSprite("40005", "top_beach_1");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->w, 96);
    EXPECT_EQ(top->h, 64);
    EXPECT_EQ(top->pivot, Vector2(0.5f, 0));
    const SpriteInfo* shoe = catalog.FindSprite("Clothes", "shoe_2");
    ASSERT_NE(shoe, nullptr);
    EXPECT_EQ(shoe->x, 96);
    EXPECT_EQ(shoe->y, 64);
    EXPECT_EQ(shoe->pivot, Vector2(0.5f, 0.5f));  // the default
    ASSERT_TRUE(shoe->Trimmed());
    EXPECT_EQ((std::vector<int>{shoe->tx, shoe->ty, shoe->tw, shoe->th}), (std::vector<int>{4, 10, 20, 54}));
    EXPECT_FALSE(top->Trimmed()) << "no trim: the whole sprite";
    EXPECT_EQ(catalog.FindSprite("Clothes", "missing"), nullptr);
    EXPECT_EQ(catalog.FindSprite("Hair", "shoe_2"), nullptr);
}

TEST(SpriteCatalog, SkipsAMalformedIndexWithALogLineAndKeepsTheRest)
{
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"atlas\": \"Hair\", "},
        {"no sprites", R"({"atlas": "Hair", "assetId": 40006, "image": "h.png", "width": 8, "height": 8})"},
        {"image outside the folder",
         R"({"atlas": "Hair", "assetId": 40006, "image": "../h.png", "width": 8, "height": 8, "sprites": {}})"},
        {"sprite outside the picture", R"({"atlas": "Hair", "assetId": 40006, "image": "h.png", "width": 8,
            "height": 8, "sprites": {"a": {"x": 4, "y": 0, "w": 8, "h": 8}}})"},
        {"pivot not a pair", R"({"atlas": "Hair", "assetId": 40006, "image": "h.png", "width": 8,
            "height": 8, "sprites": {"a": {"x": 0, "y": 0, "w": 8, "h": 8, "pivot": 0.5}}})"},
        {"trim beyond the sprite", R"({"atlas": "Hair", "assetId": 40006, "image": "h.png", "width": 8,
            "height": 8, "sprites": {"a": {"x": 0, "y": 0, "w": 8, "h": 8, "trim": [4, 0, 6, 8]}}})"},
        {"the same atlas twice", kClothes},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder root;
        Write(root / "SpriteAtlas/A#40005.asset", kClothes);
        Write(root / "SpriteAtlas/B#40006.asset", c.text);
        LogCapture log;
        SpriteCatalog catalog;
        EXPECT_EQ(catalog.LoadFolder(root.Path()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "B#40006.asset"))
            << (log.Entries().empty() ? "" : log.Entries()[0].text);
        EXPECT_NE(catalog.FindSprite("Clothes", "shoe_2"), nullptr);
        EXPECT_EQ(catalog.FindAtlas("Hair"), nullptr);
        EXPECT_EQ(catalog.GetAtlases().size(), 1u);
    }
}

/*
 * Checks the text form of asset kinds and the names and paths an AssetInfo derives from its
 * constructor arguments. Extension text is parsed to an enumerator first, and the file name and
 * project path are then built from that enumerator's name, so the spelling passed in does not
 * survive. No files or shared state are involved.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "resources/AssetExtension.h"
#include "resources/AssetInfo.h"

using namespace Mirova;

TEST(ResourcesAssetExtension, NamesParseBackWithoutRegardToCase)
{
    // Walks the enumerators by value from 0, which relies on wav being the last one; a kind added
    // after it is not covered until this bound moves.
    for (int value = 0; value <= static_cast<int>(AssetExtension::wav); ++value)
    {
        const auto extension = static_cast<AssetExtension>(value);
        std::string upper(AssetExtensionName(extension));
        // The cast to unsigned char is required: std::toupper is undefined for negative values
        // other than EOF, and char may be signed.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(ParseAssetExtension(AssetExtensionName(extension)), extension) << value;
        EXPECT_EQ(ParseAssetExtension(upper), extension) << upper;
    }
}

TEST(ResourcesAssetExtension, EmptyUnknownOrDottedTextIsNone)
{
    // Only the whole bare name counts: no trimming, no leading dot and no match on a part of a
    // name.
    for (const char* text : {"", "svg", ".png", "png ", "pn", "pngg", "scene"})
        EXPECT_EQ(ParseAssetExtension(text), AssetExtension::none) << '"' << text << '"';
}

TEST(ResourcesAssetInfo, UpperCaseExtensionGivesPngAndTheProjectPathOfFolderNameAndExtension)
{
    // The dashes are taken out of the GUID, and both kinds of slash in the bundle path become "_".
    const AssetInfo info(10001, "ab-cd-ef", "MainForm#10001", "UI\\UIForms/Main", "UI/UIForms", "PNG");
    EXPECT_EQ(info.ExtensionType(), AssetExtension::png);
    EXPECT_EQ(info.Extension(), "png");
    EXPECT_EQ(info.Name(), "MainForm#10001.png");
    EXPECT_EQ(info.ResourcePath(), "UI/UIForms/MainForm#10001");
    EXPECT_EQ(info.ProjectPath(), "UI/UIForms/MainForm#10001.png");
    EXPECT_EQ(info.GUID(), "abcdef");
    EXPECT_EQ(info.BundleName(), "UI_UIForms_Main");
}

TEST(ResourcesAssetInfo, EmptyOrUnknownExtensionLeavesNamesWithoutADot)
{
    // Unknown text is dropped, not kept: "svg" leaves Extension() empty, just as "" does.
    for (const char* ext : {"", "svg"})
    {
        const AssetInfo info(7, "", "Road", "", "Prefabs/Roads", ext);
        EXPECT_EQ(info.ExtensionType(), AssetExtension::none);
        EXPECT_EQ(info.Extension(), "");
        EXPECT_EQ(info.Name(), "Road");
        EXPECT_EQ(info.ProjectPath(), "Prefabs/Roads/Road");
    }
}

TEST(ResourcesAssetInfo, FileAtTheTopOfTheResourcesHasNoLeadingSlash)
{
    // This constructor takes the enumerator itself. An empty folder must add no separator.
    const AssetInfo info(3, "", "Logo#3", "", "", AssetExtension::png);
    EXPECT_EQ(info.ResourcePath(), "Logo#3");
    EXPECT_EQ(info.ProjectPath(), "Logo#3.png");
}

TEST(ResourcesAssetInfo, ToStringListsTheEightValuesInItsFixedLayout)
{
    const AssetInfo info(20001, "1234-5678", "Player#20001", "Prefabs", "Prefabs", AssetExtension::prefab);
    EXPECT_EQ(info.ToString(),
              "[AssetInfo:\n AssetID=20001, GUID=12345678,\n Name=Player#20001.prefab,\n"
              " NameWithoutExtension=Player#20001,\n Extension=prefab,\n BundleName=Prefabs,\n"
              " ProjectPath=Prefabs/Player#20001.prefab,\n ResourcePath=Prefabs/Player#20001\n]");
}

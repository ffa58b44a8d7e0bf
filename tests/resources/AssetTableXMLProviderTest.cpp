/*
 * These tests run AssetTableXMLProvider from document text to answers: Init parses the XML and
 * registers the provider as read-only, after which most lookups go through AssetTable as ordinary
 * callers would make them. They cover row matching, damaged documents, the refused editing calls
 * and the reset between tests. Both the provider and the table are shared instances, so the
 * fixture clears them around each test, and a test that wants another document has to reset first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableError.h"
#include "resources/AssetTableXMLProvider.h"

using namespace Mirova;

namespace
{

// Each row serves a purpose: 20001 is complete, with an upper-case extension and a dashed GID;
// "0042" has leading zeros; the two rows for 7 clash; 8 lacks everything but its id. All five
// count as rows, even the duplicate and the one with no reachable id.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<AssetTable>
  <!-- a comment before the holder does not hide the rows -->
  <AssetInfos>
    <AssetInfo AID="20001" NWE="Player#20001" GID="aa-bb" BDN="Prefabs" RPA="Prefabs" EXT="PNG" />
    <AssetInfo AID="0042" NWE="Padded" GID="" BDN="" RPA="Misc" EXT="txt" />
    <AssetInfo AID="7" NWE="First" GID="1" BDN="" RPA="Dup" EXT="" />
    <AssetInfo AID="7" NWE="Second" GID="2" BDN="" RPA="Dup" EXT="png" />
    <AssetInfo AID="8" />
  </AssetInfos>
</AssetTable>)";

class ResourcesAssetTableXMLProvider : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The provider is reset first because that also unregisters it, so it leaves the table it was
    // registered with before that table is destroyed.
    static void Reset()
    {
        AssetTableXMLProvider::ResetForTests();
        AssetTable::DestroyInstance();
    }
    static std::optional<AssetInfo> Lookup(int id) { return AssetTable::Instance().AssetInfoByAssetID(id); }
};

}  // namespace

TEST_F(ResourcesAssetTableXMLProvider, BeforeInitThereIsNoInstanceAndLookupsAnswerNone)
{
    EXPECT_EQ(AssetTableXMLProvider::Instance(), nullptr);
    EXPECT_FALSE(Lookup(20001).has_value());
}

TEST_F(ResourcesAssetTableXMLProvider, InitRegistersAReadonlyProviderThatAnswersRowsThroughTheTable)
{
    // The capture has to exist before Init runs, or the check below for an empty log would prove
    // nothing about parsing.
    Engine::LogCapture log;
    AssetTableXMLProvider::Init(kTable);
    auto* provider = AssetTableXMLProvider::Instance();
    ASSERT_NE(provider, nullptr);
    EXPECT_TRUE(AssetTable::Instance().IsRegisterReadonlyProvider(provider));
    EXPECT_FALSE(AssetTable::Instance().IsRegisterProvider(provider));
    EXPECT_EQ(provider->CountOfAssetInfo(), 5);
    EXPECT_TRUE(log.Entries().empty());

    const auto player = Lookup(20001);
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->ExtensionType(), AssetExtension::png);
    // The path is joined from RPA, NWE and the lower-case extension: "Prefabs" + "/" +
    // "Player#20001" + ".png". The GUID below comes from GID "aa-bb" with its dash removed.
    EXPECT_EQ(player->ProjectPath(), "Prefabs/Player#20001.png");
    EXPECT_EQ(player->GUID(), "aabb");
    // The cached answer is the same row.
    EXPECT_EQ(Lookup(20001), player);
}

TEST_F(ResourcesAssetTableXMLProvider, IdsMatchTheAidTextExactlyAndTheFirstDuplicateWins)
{
    AssetTableXMLProvider::Init(kTable);
    // The integer 42 is written as "42" for the comparison, which differs from the row's "0042",
    // so a padded AID cannot be reached by its number.
    EXPECT_FALSE(Lookup(42).has_value()) << "\"0042\" is not the text of 42";

    const auto seven = Lookup(7);
    ASSERT_TRUE(seven.has_value());
    EXPECT_EQ(seven->NameWithoutExtension(), "First");
    EXPECT_EQ(seven->ProjectPath(), "Dup/First") << "empty EXT: no extension";
    // The second request may be served from the cache, and it must still give the first of the two
    // rows.
    EXPECT_EQ(Lookup(7)->NameWithoutExtension(), "First");

    // Missing attributes read as empty text.
    const auto bare = Lookup(8);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(bare->ProjectPath(), "");
    EXPECT_EQ(bare->ExtensionType(), AssetExtension::none);
}

TEST_F(ResourcesAssetTableXMLProvider, UnknownIdAnswersNoneEveryTimeAndDoesNotDisturbKnownOnes)
{
    AssetTableXMLProvider::Init(kTable);
    auto* provider = AssetTableXMLProvider::Instance();
    // The same miss is asked twice so that the repeated path is covered too, and the negative id
    // shows that it is a plain miss rather than an error.
    EXPECT_FALSE(provider->AssetInfoByAssetID(99).has_value());
    EXPECT_FALSE(provider->AssetInfoByAssetID(99).has_value());
    EXPECT_FALSE(provider->AssetInfoByAssetID(-1).has_value());
    EXPECT_TRUE(provider->AssetInfoByAssetID(20001).has_value());
    // Reload must not lose the parsed rows: an id found before it has to be found after it.
    provider->Reload();
    EXPECT_TRUE(provider->AssetInfoByAssetID(20001).has_value());
}

TEST_F(ResourcesAssetTableXMLProvider, SecondInitKeepsTheFirstDocument)
{
    AssetTableXMLProvider::Init(kTable);
    auto* first = AssetTableXMLProvider::Instance();
    // The second document holds only id 1, which the first lacks. A missing 1 together with a
    // present 20001 therefore shows that the second text was ignored, not merged or swapped in.
    AssetTableXMLProvider::Init(R"(<AssetTable><A><AssetInfo AID="1" NWE="Other"/></A></AssetTable>)");
    EXPECT_EQ(AssetTableXMLProvider::Instance(), first);
    EXPECT_EQ(first->CountOfAssetInfo(), 5);
    EXPECT_FALSE(Lookup(1).has_value());
    EXPECT_TRUE(Lookup(20001).has_value());
}

TEST_F(ResourcesAssetTableXMLProvider, DamagedDocumentsLogOneErrorLineAndKeepNoRows)
{
    struct Case
    {
        const char* text;
        const char* line;
    };
    // The cases fall into two groups by message. Text that is empty, malformed or cut off, or has
    // another root, reports the missing 'AssetTable' node; a proper root whose first child element
    // is absent or holds no matching row reports the missing 'AssetInfo' node.
    const Case cases[] = {
        {"", "Can not find 'AssetTable' node in AssetTable."},
        {"not xml at all <<<", "Can not find 'AssetTable' node in AssetTable."},
        {R"(<AssetTable><AssetInfos><AssetInfo AID="1")", "Can not find 'AssetTable' node in AssetTable."},
        {R"(<Assets><AssetInfos><AssetInfo AID="1"/></AssetInfos></Assets>)",
         "Can not find 'AssetTable' node in AssetTable."},
        {"<AssetTable/>", "Can not find 'AssetInfo' node in AssetTable."},
        {"<AssetTable>text only</AssetTable>", "Can not find 'AssetInfo' node in AssetTable."},
        {R"(<AssetTable><AssetInfos><Row AID="1"/></AssetInfos></AssetTable>)",
         "Can not find 'AssetInfo' node in AssetTable."},
        // The rows belong in the first element; a row straight under the root is not found.
        {R"(<AssetTable><AssetInfo AID="1" NWE="x"/></AssetTable>)",
         "Can not find 'AssetInfo' node in AssetTable."},
    };
    for (const Case& c : cases)
    {
        // Without this reset the second and later cases would keep the first document, since a
        // repeated Init is ignored.
        Reset();
        Engine::LogCapture log;
        AssetTableXMLProvider::Init(c.text);
        // A damaged document still leaves a registered provider behind; it simply has no rows.
        // ASSERT stops the test here because the next line dereferences the pointer.
        ASSERT_NE(AssetTableXMLProvider::Instance(), nullptr);
        EXPECT_EQ(AssetTableXMLProvider::Instance()->CountOfAssetInfo(), 0) << c.text;
        EXPECT_FALSE(Lookup(1).has_value()) << c.text;
        // The size is asserted before Entries()[0] is read, so a silent failure to parse ends the
        // test instead of indexing an empty list.
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].text, c.line) << c.text;
    }
}

TEST_F(ResourcesAssetTableXMLProvider, AnEmptyHolderIsAValidTableWithNoRows)
{
    Engine::LogCapture log;
    // The difference from "<AssetTable/>", which logs an error, is the holder element: once it is
    // present, having no children is accepted without a log line.
    AssetTableXMLProvider::Init("<AssetTable><AssetInfos/></AssetTable>");
    EXPECT_EQ(AssetTableXMLProvider::Instance()->CountOfAssetInfo(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesAssetTableXMLProvider, EditingOperationsRaiseNotSupportedWithTheirOwnMessage)
{
    AssetTableXMLProvider::Init(kTable);
    auto& provider = *AssetTableXMLProvider::Instance();
    const AssetInfo info(1, "", "n", "", "d", AssetExtension::none);
    // Each call is paired with the operation name that its message must contain. The lambdas hold
    // references to provider and info, so both have to outlive this array.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { provider.AssetInfosByRange(1, 2); }, "Range Query AssetInfo"},
        {[&] { provider.AssetInfosByKeyword("x"); }, "Keyword Query AssetInfo"},
        {[&] { provider.AddAssetInfo(info); }, "Add AssetInfo"},
        {[&] { provider.UpdateAssetInfo(info); }, "Update AssetInfo"},
        {[&] { provider.DeleteAssetInfo(1); }, "Delete AssetInfo"},
        {[&] { provider.ClearAll(); }, "Clear All"},
        {[&] { provider.DelaySave(); }, "Delay Save"},
        {[&] { provider.Save(); }, "Save"},
    };
    for (const auto& [call, operation] : cases)
    {
        try
        {
            call();
            // ADD_FAILURE records the miss without leaving the loop, so the remaining operations
            // are still checked.
            ADD_FAILURE() << operation << " did not raise";
        }
        catch (const AssetTableError& error)
        {
            EXPECT_EQ(std::string(error.what()),
                      std::string("AssetTableXMLProvider Not Support ") + operation + " Method.");
        }
    }
    // The refused calls include Delete and Clear All, so an unchanged count shows that they raised
    // before touching any rows.
    EXPECT_EQ(provider.CountOfAssetInfo(), 5);
}

TEST_F(ResourcesAssetTableXMLProvider, ResetForTestsUnregistersSoTheTableForgetsTheDocument)
{
    AssetTableXMLProvider::Init(kTable);
    // The lookup before the reset may fill a cache, so the final miss also shows that no earlier
    // answer survives it.
    ASSERT_TRUE(Lookup(20001).has_value());
    AssetTableXMLProvider::ResetForTests();
    EXPECT_EQ(AssetTableXMLProvider::Instance(), nullptr);
    EXPECT_FALSE(AssetTable::Instance().HasAnyProvider());
    EXPECT_FALSE(Lookup(20001).has_value());
}

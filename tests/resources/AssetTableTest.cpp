/*
 * These tests pin down the order in which AssetTable asks its providers and how it treats
 * repeated, null and unknown registrations. A fake provider answers a fixed set of ids with its
 * own name as GUID, so a lookup through the singleton table reveals which provider won. The
 * fixture destroys the singleton around each test, and the tests then register stack-allocated
 * fakes by address. Errors are compared by their full message text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "resources/AssetTable.h"
#include "resources/AssetTableError.h"

using namespace Mirova;

namespace
{

// Answers the ids it was given, each with its own name as GUID, and records reloads.
class FakeProvider : public IAssetTableProvider
{
public:
    // The reload list is borrowed, not owned, and several fakes may share one list so that their
    // relative order shows up in it. Left at null, reloads go unrecorded.
    FakeProvider(std::string name, std::vector<int> ids, std::vector<std::string>* reloads = nullptr)
        : m_Name(std::move(name)), m_Ids(std::move(ids)), m_Reloads(reloads)
    {
    }
    std::optional<AssetInfo> AssetInfoByAssetID(int assetId) override
    {
        for (int id : m_Ids)
            if (id == assetId)
                return AssetInfo(id, m_Name, "n", "", "d", AssetExtension::none);
        return std::nullopt;
    }
    int CountOfAssetInfo() const override { return static_cast<int>(m_Ids.size()); }
    void Reload() override
    {
        if (m_Reloads != nullptr)
            m_Reloads->push_back(m_Name);
    }
    std::string ToString() const override { return m_Name; }

private:
    std::string m_Name;
    std::vector<int> m_Ids;
    std::vector<std::string>* m_Reloads;
};

class ResourcesAssetTable : public ::testing::Test
{
protected:
    // The table is one shared instance, so providers left by an earlier test would change the
    // answers here. Destroying it again in TearDown keeps the table from outliving a test with
    // addresses of that test's local fakes.
    void SetUp() override { AssetTable::DestroyInstance(); }
    void TearDown() override { AssetTable::DestroyInstance(); }

    static std::string Owner(int id)
    {
        // The GUID carries the fake's name, so the returned text names the provider that answered;
        // "none" means that no provider knew the id.
        const auto info = AssetTable::Instance().AssetInfoByAssetID(id);
        return info ? info->GUID() : "none";
    }
};

// Turns a raised AssetTableError into its message so that one EXPECT_EQ checks both that it was
// raised and its wording. Other exception types pass through, which is why the null case uses
// EXPECT_THROW instead.
template <typename Call>
std::string ErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (const AssetTableError& error)
    {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST_F(ResourcesAssetTable, WithoutProvidersEveryLookupIsNone)
{
    EXPECT_FALSE(AssetTable::Instance().HasAnyProvider());
    EXPECT_EQ(Owner(1), "none");
}

TEST_F(ResourcesAssetTable, WritableProvidersLastRegisteredFirstThenReadonlyOnesLastRegisteredFirst)
{
    // The id sets are nested so that each id drops the strongest remaining candidate: all four
    // know 1, three know 2, the two read-only ones know 3, and only readonlyOld knows 4.
    FakeProvider readonlyOld("readonlyOld", {1, 2, 3, 4});
    FakeProvider readonlyNew("readonlyNew", {1, 2, 3});
    FakeProvider writableOld("writableOld", {1, 2});
    FakeProvider writableNew("writableNew", {1});
    auto& table = AssetTable::Instance();
    // Read-only ones registered first, to show the list decides and not the order of calls.
    table.RegisterReadonlyProvider(&readonlyOld);
    table.RegisterReadonlyProvider(&readonlyNew);
    table.RegisterProvider(&writableOld);
    table.RegisterProvider(&writableNew);

    EXPECT_EQ(Owner(1), "writableNew");
    EXPECT_EQ(Owner(2), "writableOld");
    EXPECT_EQ(Owner(3), "readonlyNew");
    EXPECT_EQ(Owner(4), "readonlyOld");
    EXPECT_EQ(Owner(5), "none");

    std::vector<std::string> reloads;
    // These fakes need no ids because only the reload order matters. Registered as a (read-only),
    // b (writable), c (read-only), d (writable), they must reload as d, b, then c, a.
    FakeProvider a("a", {}, &reloads), b("b", {}, &reloads), c("c", {}, &reloads), d("d", {}, &reloads);
    AssetTable::DestroyInstance();
    auto& fresh = AssetTable::Instance();
    fresh.RegisterReadonlyProvider(&a);
    fresh.RegisterProvider(&b);
    fresh.RegisterReadonlyProvider(&c);
    fresh.RegisterProvider(&d);
    fresh.Reload();
    EXPECT_EQ(reloads, (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST_F(ResourcesAssetTable, RegisteringTwiceInTheSameListRaisesTheDuplicateError)
{
    FakeProvider provider("Fake#1", {1});
    auto& table = AssetTable::Instance();
    table.RegisterProvider(&provider);
    EXPECT_EQ(ErrorOf([&] { table.RegisterProvider(&provider); }), "重複註冊 AssetTableProvider : Fake#1");

    FakeProvider other("Fake#2", {});
    table.RegisterReadonlyProvider(&other);
    EXPECT_EQ(ErrorOf([&] { table.RegisterReadonlyProvider(&other); }),
              "重複註冊唯讀的 AssetTableProvider : Fake#2");
    EXPECT_THROW(table.RegisterProvider(nullptr), std::invalid_argument);
}

TEST_F(ResourcesAssetTable, UnregisterTakesFromTheWritableListFirstAndRejectsAnUnknownProvider)
{
    FakeProvider both("both", {9});
    auto& table = AssetTable::Instance();
    // One provider may sit in both lists; each unregister removes one place.
    table.RegisterProvider(&both);
    table.RegisterReadonlyProvider(&both);
    EXPECT_TRUE(table.IsRegisterProvider(&both));

    // The first call removes the writable entry, so id 9 is still answered through the read-only
    // one; the second call empties the table, and a third has nothing left to remove.
    table.UnregisterProvider(&both);
    EXPECT_FALSE(table.IsRegisterProvider(&both));
    EXPECT_TRUE(table.IsRegisterReadonlyProvider(&both));
    EXPECT_TRUE(table.HasAnyProvider());
    EXPECT_EQ(Owner(9), "both");

    table.UnregisterProvider(&both);
    EXPECT_FALSE(table.HasAnyProvider());
    EXPECT_EQ(Owner(9), "none");
    EXPECT_EQ(ErrorOf([&] { table.UnregisterProvider(&both); }),
              "取消註冊 AssetTableProvider : both 但這個提供者尚未註冊");
}

TEST_F(ResourcesAssetTable, IsRegisterProviderLooksAtTheWritableListOnly)
{
    FakeProvider provider("readonly", {});
    AssetTable::Instance().RegisterReadonlyProvider(&provider);
    EXPECT_FALSE(AssetTable::Instance().IsRegisterProvider(&provider));
    EXPECT_TRUE(AssetTable::Instance().HasAnyProvider());
}

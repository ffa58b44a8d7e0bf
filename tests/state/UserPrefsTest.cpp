// UserPrefs' collections over a preference store in a temp folder.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TempFolder.h"
#include "state/UserPrefs.h"

using namespace Mirova;
using Strings = std::vector<std::string>;

namespace
{

// UserPrefs works on a static store pointer, which the fixture sets for each test and clears
// before the store member is destroyed.
class StateUserPrefs : public ::testing::Test
{
protected:
    void SetUp() override { UserPrefs::SetStore(&m_Prefs); }
    void TearDown() override { UserPrefs::SetStore(nullptr); }

    // Declared before the store, which needs the folder's path when it is built.
    TempFolder m_Folder;
    Engine::PreferenceStore m_Prefs{m_Folder.Path()};
    // No test stores this value, so getting it back means that the key was taken as absent.
    const Strings m_Default{"default"};
};

}  // namespace

TEST_F(StateUserPrefs, AnAbsentKeyAnswersTheDefaultCollection)
{
    EXPECT_FALSE(UserPrefs::HasKey("LOCAL_IMAGE_CACHE"));
    EXPECT_EQ(UserPrefs::GetCollectionAsList("LOCAL_IMAGE_CACHE", m_Default), m_Default);
    EXPECT_EQ(UserPrefs::GetCollectionAsLinkedList("LOCAL_IMAGE_CACHE", {"x", "y"}),
              (std::list<std::string>{"x", "y"}));
}

TEST_F(StateUserPrefs, AnEmptyOrMissingCollectionStoresTheSentinelAndReadsBackEmpty)
{
    UserPrefs::SetCollection("WebImageManagerUrls", Strings{});
    EXPECT_TRUE(UserPrefs::HasKey("WebImageManagerUrls"));
    // An empty collection cannot be saved as an empty text, because that reads back as one empty
    // element. The sentinel keeps the two apart, and having a key at all keeps empty apart from
    // absent.
    EXPECT_EQ(m_Prefs.GetString("WebImageManagerUrls"), UserPrefs::kEmptyCollection);
    EXPECT_EQ(UserPrefs::GetCollectionAsList("WebImageManagerUrls", m_Default), Strings{});
    EXPECT_TRUE(UserPrefs::GetCollectionAsLinkedList("WebImageManagerUrls", {"x"}).empty());

    UserPrefs::SetCollection("LOCAL_IMAGE_CACHE", Strings{"a.png"});
    // The cast selects the overload that takes a pointer. A null collection is stored as an empty
    // one and replaces the earlier a.png instead of leaving it.
    UserPrefs::SetCollection("LOCAL_IMAGE_CACHE", static_cast<const Strings*>(nullptr));
    EXPECT_EQ(UserPrefs::GetCollectionAsList("LOCAL_IMAGE_CACHE", m_Default), Strings{});
}

TEST_F(StateUserPrefs, StoredTextsSplitAtEveryCommaUntrimmedKeepingEmptyElements)
{
    struct Case
    {
        // Splitting is plain: n commas give n + 1 elements, so one trailing comma adds an empty
        // element at the end.
        const char* stored;
        Strings elements;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a.png,", {"a.png", ""}},
        {"", {""}},  // one empty element, unlike the sentinel
        {" a , b", {" a ", " b"}},
        {"https://x.test/1.png?s=1,https://x.test/2.png",
         {"https://x.test/1.png?s=1", "https://x.test/2.png"}},
        // A quote is an ordinary character: it neither joins the later elements nor is removed.
        {"a.png,say \"hi\".png,c.png", {"a.png", "say \"hi\".png", "c.png"}},
        {"\",\"", {"\"", "\""}},
    };
    for (const Case& c : cases)
    {
        // Written straight to the store, so the reader is tested on texts of any shape, whatever
        // SetCollection would write.
        m_Prefs.SetString("LOCAL_IMAGE_CACHE", c.stored);
        EXPECT_EQ(UserPrefs::GetCollectionAsList("LOCAL_IMAGE_CACHE", m_Default), c.elements) << c.stored;
        EXPECT_EQ(UserPrefs::GetCollectionAsLinkedList("LOCAL_IMAGE_CACHE", {}),
                  std::list<std::string>(c.elements.begin(), c.elements.end()))
            << c.stored;
    }
}

TEST_F(StateUserPrefs, CollectionsRoundTripThroughTheFile)
{
    // No element contains a comma, since the reader splits at every one.
    UserPrefs::SetCollection("WebImageManagerUrls",
                             std::list<std::string>{"https://a.test/x.png", "", "q\"1.jpg", "b.jpg"});
    UserPrefs::SetCollection("LOCAL_IMAGE_CACHE", Strings{});
    // A second store on the same folder knows only what reached the file, so SetCollection must
    // save without a separate call.
    Engine::PreferenceStore reread(m_Folder.Path());
    UserPrefs::SetStore(&reread);
    EXPECT_EQ(UserPrefs::GetCollectionAsList("WebImageManagerUrls", {}),
              (Strings{"https://a.test/x.png", "", "q\"1.jpg", "b.jpg"}));
    EXPECT_EQ(UserPrefs::GetCollectionAsList("LOCAL_IMAGE_CACHE", m_Default), Strings{});
    // reread is destroyed at the end of this test, so the static pointer goes back to the member
    // first.
    UserPrefs::SetStore(&m_Prefs);
}

// UserPrefs: the game's view of the engine preference store — key tests and text collections
// stored as comma lists (joined with StringUtils, cut at every comma), with a sentinel text for
// an empty collection.
#pragma once

#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "util/StringUtils.h"

namespace Engine
{
class PreferenceStore;
}

namespace Mirova
{

class UserPrefs
{
public:
    // Stored for a missing or empty collection. Control characters never occur in the URLs and
    // file names kept as collections, so no non-empty collection can produce this text.
    static constexpr std::string_view kEmptyCollection =
        "\x1F"
        "empty\x1F";

    // The store used here and by TimeUtils; null restores PreferenceStore::Instance(). The store
    // must outlive its use here.
    static void SetStore(Engine::PreferenceStore* store);
    static Engine::PreferenceStore& Store();

    static bool HasKey(std::string_view key);

    // Absent key: defaultCollection as given. Sentinel: empty. Otherwise the text cut at every
    // comma, untrimmed, empty pieces kept ("a,,b" is three elements, "a," ends with an empty one).
    // Quotes are plain characters: "a\"b,c" is two elements.
    static std::vector<std::string> GetCollectionAsList(std::string_view key,
                                                        std::vector<std::string> defaultCollection);
    static std::list<std::string> GetCollectionAsLinkedList(std::string_view key,
                                                            std::list<std::string> defaultCollection);

    // Elements joined with "," unescaped: an element holding a comma comes back as two.
    template <typename Collection>
    static void SetCollection(std::string_view key, const Collection* collection)
    {
        if (collection == nullptr || std::empty(*collection))
            StoreText(key, kEmptyCollection);
        else
            StoreText(key, StringUtils::CollectionToCommaDelimitedString(*collection));
    }
    template <typename Collection>
    static void SetCollection(std::string_view key, const Collection& collection)
    {
        SetCollection(key, &collection);
    }

private:
    static void StoreText(std::string_view key, std::string_view text);
    // False for an absent key; the sentinel gives an empty list.
    static bool ReadCollection(std::string_view key, std::vector<std::string>& out);
};

}  // namespace Mirova

// UserPrefs over Engine::PreferenceStore; each write is durable at once (the store saves itself).
#include "state/UserPrefs.h"

#include "platform/engine/PreferenceStore.h"

namespace Mirova
{

namespace
{
Engine::PreferenceStore* s_Store = nullptr;
}

void UserPrefs::SetStore(Engine::PreferenceStore* store)
{
    s_Store = store;
}

Engine::PreferenceStore& UserPrefs::Store()
{
    return s_Store ? *s_Store : Engine::PreferenceStore::Instance();
}

bool UserPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}

void UserPrefs::StoreText(std::string_view key, std::string_view text)
{
    Store().SetString(key, text);
}

bool UserPrefs::ReadCollection(std::string_view key, std::vector<std::string>& out)
{
    if (!Store().HasKey(key))
        return false;
    std::string text = Store().GetString(key);
    out.clear();
    // No quote characters: a stored '"' is an ordinary character of its element, where the
    // shared comma-list codec would stop cutting after it.
    if (text != kEmptyCollection)
        out = StringUtils::Split(text, ",", false, false, "");
    return true;
}

std::vector<std::string> UserPrefs::GetCollectionAsList(std::string_view key,
                                                        std::vector<std::string> defaultCollection)
{
    std::vector<std::string> stored;
    return ReadCollection(key, stored) ? stored : defaultCollection;
}

std::list<std::string> UserPrefs::GetCollectionAsLinkedList(std::string_view key,
                                                            std::list<std::string> defaultCollection)
{
    std::vector<std::string> stored;
    if (!ReadCollection(key, stored))
        return defaultCollection;
    return {std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end())};
}

}  // namespace Mirova

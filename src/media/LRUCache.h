// LRUCache<K, V>: a map of at most MaxCount entries that forgets the least recently used one to
// make room. Get marks a key as the most recent; Add is for keys not present.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace Mirova
{

template <typename K, typename V>
class LRUCache
{
public:
    explicit LRUCache(std::size_t maxCount) : MaxCount(maxCount) {}

    bool ContainsKey(const K& key) const { return Dic.contains(key); }

    // Moves the key to the front and answers its value. The key must be present.
    V& Get(const K& key)
    {
        Entry& entry = Dic.at(key);
        List.splice(List.begin(), List, entry.position);
        return entry.value;
    }

    // When full, drops the last (least recently used) key first; then puts the key in front.
    void Add(const K& key, V value)
    {
        if (MaxCount == 0)
            return;
        if (Dic.size() >= MaxCount)
        {
            Dic.erase(List.back());
            List.pop_back();
        }
        List.push_front(key);
        Dic.insert_or_assign(key, Entry{std::move(value), List.begin()});
    }

    std::size_t Count() const { return Dic.size(); }
    // Keys from the most to the least recently used.
    const std::list<K>& Keys() const { return List; }

private:
    struct Entry
    {
        V value;
        typename std::list<K>::iterator position;
    };

    std::list<K> List;  // most recent first
    std::unordered_map<K, Entry> Dic;
    std::size_t MaxCount;
};

}  // namespace Mirova

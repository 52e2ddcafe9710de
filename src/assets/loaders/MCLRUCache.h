#pragma once

#include <cstdint>
#include <list>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/loaders/GenericListExtension.h"
#include "engine/core/GarbageCollector.h"

namespace Brevant::Core::PellamMC {

// A least-recently-used cache: keys to values in their order of use, the least recently used evicted
// when a new key comes to a full cache. What happens to a value that leaves is the subclass's
// disposeItem. After every eviction and every removal of a present key it forces a full memory
// collection, unless the collection is locked; Clear and Dispose force none. A cache of capacity 0
// stores nothing: what is added leaves at once, as an eviction. Main thread only.
template <class K, class V>
class MCLRUCache {
public:
    class CacheItem {
    public:
        CacheItem(K key, V value) : key_(std::move(key)), value_(std::move(value)) {}
        const K& Key() const { return key_; }
        void SetKey(K key) { key_ = std::move(key); }
        const V& Value() const { return value_; }
        void SetValue(V value) { value_ = std::move(value); }
        // Lets go of the value, nothing more.
        void Dispose() { value_ = V{}; }

    private:
        K key_;
        V value_;
    };

    // Reads through Get and writes through Add, as the cache's indexer.
    class Slot {
    public:
        operator V() const { return cache_.Get(key_); }  // NOLINT(google-explicit-constructor)
        Slot& operator=(V value) {
            cache_.Add(key_, std::move(value));
            return *this;
        }

    private:
        friend class MCLRUCache;
        Slot(MCLRUCache& cache, K key) : cache_(cache), key_(std::move(key)) {}
        MCLRUCache& cache_;
        K key_;
    };

    MCLRUCache() : MCLRUCache(0, false) {}
    MCLRUCache(std::uint32_t capacity, bool gcCollectLock)
        : isGCCollectLock(gcCollectLock), capacity(capacity) {}
    // A subclass disposes its items in its own destructor: by the time this one runs, disposeItem is
    // the base's again.
    virtual ~MCLRUCache() { Clear(); }
    MCLRUCache(const MCLRUCache&) = delete;
    MCLRUCache& operator=(const MCLRUCache&) = delete;

    std::size_t Count() const { return lruList.size(); }
    std::uint32_t Capacity() const { return capacity; }
    // In the map's order, not the order of use.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(cacheMap.size());
        for (const auto& [key, item] : cacheMap) {
            keys.push_back(key);
        }
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(cacheMap.size());
        for (const auto& [key, item] : cacheMap) {
            values.push_back(item->Value());
        }
        return values;
    }

    Slot operator[](K key) { return Slot(*this, std::move(key)); }

    // Not a use.
    bool Exist(const K& key) const { return cacheMap.count(key) != 0; }

    // A use: the key becomes the most recently used. The empty value for an absent key.
    V Get(const K& key) {
        auto found = cacheMap.find(key);
        if (found == cacheMap.end()) {
            return V{};
        }
        lruList.splice(lruList.end(), lruList, found->second);
        return found->second->Value();
    }

    // An earlier value under the key is disposed first, even the same one; the entry comes last.
    void Add(const K& key, V val) {
        Remove(key, true);
        if (capacity == 0) {
            CacheItem passing(key, std::move(val));
            disposeItem(passing);
            tryGCCollect();
            return;
        }
        if (Count() >= capacity) {
            removeFirstItem();
        }
        Extensions::GenericListExtension::Enqueue(lruList, CacheItem(key, std::move(val)));
        cacheMap[key] = std::prev(lruList.end());
    }

    void Remove(const K& key, bool bDestroy) {
        auto found = cacheMap.find(key);
        if (found == cacheMap.end()) {
            return;
        }
        if (bDestroy) {
            disposeItem(*found->second);
        }
        lruList.erase(found->second);
        cacheMap.erase(found);
        tryGCCollect();
    }

    // Disposes every item, least recently used first.
    void Clear() {
        for (CacheItem& item : lruList) {
            disposeItem(item);
        }
        lruList.clear();
        cacheMap.clear();
    }

    virtual void Dispose() { Clear(); }

    std::string Dump() const {
        std::string text =
            "now/capacity = " + std::to_string(Count()) + "/" + std::to_string(capacity) + "\n";
        for (const CacheItem& item : lruList) {
            text += "\t" + toText(item.Key()) + " : " + toText(item.Value()) + "\n";
        }
        return text;
    }

    void LockGCCollect(bool bLock) { isGCCollectLock = bLock; }

protected:
    virtual void disposeItem(CacheItem& /*item*/) {}

private:
    using Items = std::list<CacheItem>;

    void removeFirstItem() {
        CacheItem first = Extensions::GenericListExtension::Dequeue(lruList);
        disposeItem(first);
        cacheMap.erase(first.Key());
        tryGCCollect();
    }

    void tryGCCollect() const {
        if (!isGCCollectLock) {
            Engine::GarbageCollector::Collect();
        }
    }

    // Texts as the cache's dump shows them: a named object by its name, an empty pointer as nothing.
    template <class T>
    static std::string toText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (requires { value.get(); }) {
            return value ? toText(*value) : std::string();
        } else if constexpr (requires { value.Name(); }) {
            return std::string(value.Name());
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    bool isGCCollectLock;
    std::uint32_t capacity;
    Items lruList;
    std::unordered_map<K, typename Items::iterator> cacheMap;
};

}  // namespace Brevant::Core::PellamMC

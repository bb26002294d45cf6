#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

#include "analytics/settings/CreskLogger.h"

namespace tolm {

template <class K, class V>
struct LRUCacheItem {
  LRUCacheItem(K key, V value) : key(std::move(key)), value(std::move(value)) {}

  K key;
  V value;
};

/// A map that makes room by dropping the entry used least recently. A miss answers `V{}`.
template <class K, class V>
class LRUCache {
 public:
  /// Holds at least one entry.
  explicit LRUCache(int capacity) : capacity(std::max(capacity, 1)) {}

  /// Does not count as a use.
  bool Exists(const K& key) const { return cacheMap.contains(key); }

  V Get(const K& key) {
    if (!Exists(key)) return Miss(key, "Get");
    lruList.splice(lruList.end(), lruList, cacheMap.at(key));
    return lruList.back().value;
  }

  void Add(const K& key, V val) {
    if (Exists(key)) {
      CreskLogger::Log(
          fmt::format("Adding existing entry {0} to LRU Cache. Will remove and re-add", key));
      Remove(key);
    }
    if (std::ssize(cacheMap) >= capacity) {
      CreskLogger::Log("LRU Cache at capacity. Removing first item");
      RemoveFirst();
    }
    cacheMap[key] = lruList.insert(lruList.end(), LRUCacheItem<K, V>(key, std::move(val)));
  }

  V Remove(const K& key) {
    const auto entry = cacheMap.extract(key);
    if (!entry) return Miss(key, "Remove");
    V value = std::move(entry.mapped()->value);
    lruList.erase(entry.mapped());
    return value;
  }

  void RemoveFirst() {
    if (lruList.empty()) return;
    cacheMap.erase(lruList.front().key);
    lruList.pop_front();
  }

 private:
  using List = std::list<LRUCacheItem<K, V>>;

  static V Miss(const K& key, const char* operation) {
    CreskLogger::Log(
        fmt::format("Key {0} not found in LRU {1}. Returning default value", key, operation));
    return V{};
  }

  int capacity;
  std::unordered_map<K, typename List::iterator> cacheMap;
  List lruList;  ///< Least recently used first.
};

}  // namespace tolm

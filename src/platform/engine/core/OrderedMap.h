#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolm {

/// A handful of named values that keep the order in which they were put in.
template <class Value>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> list) {
    for (const auto& [key, value] : list) (*this)[key] = value;
  }

  /// Makes the entry when there is none.
  Value& operator[](std::string_view key) {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found != entries.end() ? found->second : entries.emplace_back(key, Value{}).second;
  }

  /// Throws `std::invalid_argument` when the key is already there.
  void Add(std::string_view key, Value value) {
    if (Contains(key)) throw std::invalid_argument("the key \"" + std::string(key) + "\" is taken");
    entries.emplace_back(key, std::move(value));
  }

  void Remove(std::string_view key) {
    std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
  }

  /// Null when the key is not there.
  const Value* Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &value_type::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries;
};

using TextMap = OrderedMap<std::string>;

}  // namespace tolm

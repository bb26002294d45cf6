#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace tolm {

/// Small values that outlast the run, in one JSON file that every change rewrites. Any thread may
/// use it. A damaged file is set aside with a warning; a value of another type reads as missing.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file);

  bool Has(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetBool(const std::string& key, bool value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Delete(const std::string& key);
  /// Writes the file again, although each change has already written it.
  void Save() const;

 private:
  using Value = std::variant<int, bool, std::string>;

  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  void Set(const std::string& key, Value value);
  void Write() const;  ///< Under the lock.

  const std::filesystem::path file;
  mutable std::mutex mutex;
  std::map<std::string, Value> values;
};

/// The app's own preferences, "preferences.json" in the data folder.
PreferenceStore& Preferences();

}  // namespace tolm

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace tolm {

/// The text of a settings file, kept to name the line of a mistake.
struct SettingsSource {
  std::string_view text;
  std::filesystem::path file;

  /// Throws `UsageError`. Never quotes a value, which may be a secret.
  [[noreturn]] void Fail(std::size_t offset, std::string_view problem) const;
  /// The whole file, which must be one JSON object.
  nlohmann::json ParseObject() const;
};

/// One object of a settings file. It knows roughly where it stands, to name the line of a wrong
/// key. Every key is optional: a missing one leaves its field as it was.
class SettingsSection {
 public:
  SettingsSection(const SettingsSource& source, const nlohmann::json& object, std::size_t offset)
      : source(source), object(object), offset(offset) {}

  void Read(const char* key, std::string& into);
  void Read(const char* key, bool& into);
  /// Whole seconds, from 1 to 1000000.
  void ReadSeconds(const char* key, int& into);

  /// Calls `read` with the object under `key`, if there is one, and then refuses any key that
  /// `read` did not ask for.
  template <class Reader>
  void Enter(const char* key, Reader read) {
    const nlohmann::json* value = FindObject(key);
    if (!value) return;
    SettingsSection inner(source, *value, OffsetOf(key));
    read(inner);
    inner.RefuseOtherKeys();
  }

  /// Fails on the first key that no one has asked for.
  void RefuseOtherKeys() const;

  [[noreturn]] void Fail(const std::string& key, std::string_view problem) const;

 private:
  using Test = bool (nlohmann::json::*)() const noexcept;

  const nlohmann::json* Find(const char* key, Test fits, const char* kind);
  const nlohmann::json* FindObject(const char* key);
  template <class T>
  void Take(const char* key, Test fits, const char* kind, T& into);
  std::size_t OffsetOf(const std::string& key) const;

  const SettingsSource& source;
  const nlohmann::json& object;
  const std::size_t offset;
  std::set<std::string> known;
};

}  // namespace tolm

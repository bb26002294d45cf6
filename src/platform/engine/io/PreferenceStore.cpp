#include "platform/engine/io/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {

PreferenceStore::PreferenceStore(std::filesystem::path path) : file(std::move(path)) {
  const auto text = ReadFile(file);
  if (!text) return;
  nlohmann::json document;
  try {
    document = ParseJson(*text);
  } catch (const std::exception&) {
    // Damaged, as below.
  }
  if (!document.is_object()) {
    const std::string aside = file.native() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    Log::Warning(fmt::format("{} is damaged; it was moved to {} and the defaults are used",
                             file.native(), aside));
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
}

bool PreferenceStore::Has(const std::string& key) const {
  std::lock_guard lock(mutex);
  return values.contains(key);
}

template <class T>
T PreferenceStore::Get(const std::string& key, const T& fallback) const {
  std::lock_guard lock(mutex);
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  return Get(key, fallback);
}

bool PreferenceStore::GetBool(const std::string& key, bool fallback) const {
  return Get(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void PreferenceStore::Set(const std::string& key, Value value) {
  std::lock_guard lock(mutex);
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values[key] = std::move(value);
  Write();
}

void PreferenceStore::Delete(const std::string& key) {
  std::lock_guard lock(mutex);
  if (values.erase(key) > 0) Write();
}

void PreferenceStore::Save() const {
  std::lock_guard lock(mutex);
  Write();
}

void PreferenceStore::Write() const {
  auto document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  try {
    ReplaceFile(file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("preferences hold for this run only: {}", error.what()));
  }
}

PreferenceStore& Preferences() { return Service<PreferenceStore>::Get(); }

}  // namespace tolm

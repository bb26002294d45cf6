/*
 * Reads typed values out of a JSON settings file and reports mistakes by line. A `SettingsSource`
 * checks and parses the whole text, and a `SettingsSection` then looks keys up in one object of
 * it. Lookups go through `Find`, which notes the key and tests its type. Failures turn a key into
 * an offset and the offset into a line.
 */
#include "app/SettingsSection.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/UsageError.h"
#include "platform/engine/io/JsonText.h"

namespace tolm {

using nlohmann::json;

void SettingsSource::Fail(std::size_t offset, std::string_view problem) const {
  const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
  throw UsageError(fmt::format("{}, line {}: {}", file.filename().native(), line, problem));
}

json SettingsSource::ParseObject() const {
  if (IsUtf16(text)) Fail(0, kUtf16Problem);
  const JsonText repaired = RepairJson(text);
  // A text that would need repairs is refused at the first of them, not quietly mended.
  if (!repaired.repairs.empty()) {
    const JsonRepair& first = repaired.repairs.front();
    Fail(first.offset, Problem(first, "the file", 0, false));
  }
  try {
    json document = json::parse(repaired.text);
    if (document.is_object()) return document;
  } catch (const json::parse_error& error) {
    // The parser counts bytes from 1, offsets here from 0.
    Fail(error.byte - 1, "this is not valid JSON; look for a missing quote, comma or brace");
  }
  Fail(0, "the settings must be one object in braces");
}

void SettingsSection::Read(const char* key, std::string& into) {
  Take(key, &json::is_string, "a text in quotes", into);
}

void SettingsSection::Read(const char* key, bool& into) {
  Take(key, &json::is_boolean, "true or false", into);
}

void SettingsSection::ReadSeconds(const char* key, int& into) {
  // Starts from the field's own value, so that value must lie in the range too when the key is
  // missing. Fractions are cut: 2.9 becomes 2, and 0.5 is refused.
  double seconds = into;
  Take(key, &json::is_number, "a number", seconds);
  if (seconds < 1 || seconds > 1e6) Fail(key, "must be from 1 to 1000000 seconds");
  into = static_cast<int>(seconds);
}

void SettingsSection::RefuseOtherKeys() const {
  for (const auto& entry : object.items()) {
    // Listing the settings that can stand here needs no document at hand.
    if (!known.contains(entry.key()))
      Fail(entry.key(),
           fmt::format("is not a setting; the settings here are {}", fmt::join(known, ", ")));
  }
}

void SettingsSection::Fail(const std::string& key, std::string_view problem) const {
  source.Fail(OffsetOf(key), fmt::format("{} {}", json(key).dump(), problem));
}

const json* SettingsSection::Find(const char* key, Test fits, const char* kind) {
  // Noted before the lookup, so that the message in `RefuseOtherKeys` also lists settings the file
  // leaves out.
  known.insert(key);
  const auto found = object.find(key);
  if (found == object.end()) return nullptr;
  if (!(*found.*fits)()) Fail(key, fmt::format("must be {}", kind));
  return &*found;
}

const json* SettingsSection::FindObject(const char* key) {
  return Find(key, &json::is_object, "an object in braces");
}

template <class T>
void SettingsSection::Take(const char* key, Test fits, const char* kind, T& into) {
  if (const json* value = Find(key, fits, kind)) value->get_to(into);
}

// Finds the first quoted match from the section's start on. The same text in an earlier value or
// nested object would win, so the line is approximate. Without a match, the section's own offset
// serves.
std::size_t SettingsSection::OffsetOf(const std::string& key) const {
  const std::size_t found = source.text.find('"' + key + '"', offset);
  return found == std::string_view::npos ? offset : found;
}

}  // namespace tolm

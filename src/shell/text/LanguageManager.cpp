/*
 * Reads the text table on a worker thread, picks the language from the system's code, and then
 * serves look-ups from static state. The column table ties the three together: its position gives
 * the `Language`, its name the JSON field, and its member pointer the cell. `isReady` is set last,
 * when table and language are both in place.
 */
#include "shell/text/LanguageManager.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/scene/Singleton.h"

namespace tolm {
namespace {

using Language = LanguageManager::Language;

struct ColumnInfo {
  const char* name;
  // A pointer to member lets one loop fill any column and one expression read it, with no switch
  // over languages.
  TOLM_LANGUAGE::Column TOLM_LANGUAGE::*text;
  std::string_view code = {};  ///< Empty for a column that is never shown.
};

/// In the order of `Language`.
constexpr std::array<ColumnInfo, 11> kColumns{{
    {"DEFAULT", &TOLM_LANGUAGE::DEFAULT, "en"},
    {"FR", &TOLM_LANGUAGE::FR, "fr"},
    {"IT", &TOLM_LANGUAGE::IT, "it"},
    {"DE", &TOLM_LANGUAGE::DE, "de"},
    {"SP", &TOLM_LANGUAGE::SP, "es"},
    {"PO", &TOLM_LANGUAGE::PO},
    {"PR", &TOLM_LANGUAGE::PR},
    {"BPR", &TOLM_LANGUAGE::BPR},
    {"RU", &TOLM_LANGUAGE::RU},
    {"JA", &TOLM_LANGUAGE::JA},
    {"CH", &TOLM_LANGUAGE::CH, "zh"},
}};

Language ChooseLanguage(std::string_view systemLanguage) {
  // "zh_TW" is cut to "zh", which matches index 10, `CH`; "fr" has no separator and is kept whole.
  const std::string_view code = systemLanguage.substr(0, systemLanguage.find_first_of("_-"));
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    // Without the test for an empty code, an empty system language would match `PO`, the first
    // column that has no code, instead of ending at `DEFAULT`.
    if (!code.empty() && kColumns[i].code == code) return static_cast<Language>(i);
  }
  return Language::DEFAULT;
}

TOLM_LANGUAGE ParseRow(const nlohmann::json& json) {
  TOLM_LANGUAGE row;
  for (const ColumnInfo& column : kColumns) {
    const auto cell = json.find(column.name);
    if (cell == json.end()) continue;
    // A column missing from the JSON keeps its initial text, while null is stored as an optional
    // without a value. GetString tells the two apart.
    row.*column.text = cell->is_null() ? TOLM_LANGUAGE::Column() : cell->get<std::string>();
  }
  return row;
}

std::optional<LanguageManager::Table> ReadTable(const std::string& file) {
  // The table is read whole or not at all: one cell of the wrong type throws and discards the rows
  // already read.
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("the file cannot be read");
    LanguageManager::Table table;
    for (const auto& [key, row] : ParseJson(*text).get<nlohmann::json::object_t>()) {
      table.emplace(key, ParseRow(row));
    }
    return table;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("no interface texts, please reinstall {}: {}", file, error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string LanguageManager::GetString(const std::string& key, Language language) {
  if (key.empty() || !lang_dict) return "";
  const auto found = lang_dict->find(key);
  if (found == lang_dict->end()) {
    Log::Error("key " + key + " does not exist!");
    return "";
  }
  const TOLM_LANGUAGE& row = found->second;
  const ColumnInfo& column = kColumns.at(static_cast<std::size_t>(language));
  // An optional without a value differs from "", so a null cell counts as translated and yields an
  // empty text, not the `DEFAULT` one.
  const bool translated = !column.code.empty() && row.*column.text != "";
  return (translated ? row.*column.text : row.DEFAULT).value_or("");
}

Routine LanguageManager::InitLanguageManager(std::string systemLanguage) {
  const std::string file = Paths::Assets() / "languages.json";
  FileName = file;

  co_await ToWorker();
  // Read into a local and moved to `lang_dict` only back on the main thread, so look-ups there
  // never meet a half-filled table.
  std::optional<Table> table = ReadTable(file);
  co_await ToMainThread();

  lang_dict = std::move(table);
  lang = ChooseLanguage(systemLanguage);
}

void LanguageManager::OnCreate() { BecomeSingleton(instance, *this); }

Routine LanguageManager::Run() {
  Routine load = InitLanguageManager(Application::Info().language);
  co_await load;
  isReady = true;
}

std::string ToString(LanguageManager::Key key) {
  // Indexed by the enumerator's value, so the names must keep the order of `Key`:
  // `LOST_CONNECTION` is 2.
  constexpr std::array kNames{"NO_CONNECTION", "LOW_BANDWIDTH", "LOST_CONNECTION",
                              "UPDATE_REQUIRED"};
  return kNames.at(static_cast<std::size_t>(key));
}

}  // namespace tolm

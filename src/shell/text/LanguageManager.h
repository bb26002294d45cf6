#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// One row of "languages.json". An empty translation falls back to `DEFAULT`; a null one does not.
struct TOLM_LANGUAGE {
  using Column = std::optional<std::string>;

  Column DEFAULT = "", FR = "", IT = "", DE = "", SP = "", PO = "", PR = "", BPR = "", RU = "",
         JA = "", CH = "";
};

/// Reads the table of interface texts once, and answers look-ups in the person's language.
class LanguageManager : public Component {
 public:
  enum class Language { DEFAULT, FR, IT, DE, SP, PO, PR, BPR, RU, JA, CH };
  /// Messages whose text key is their name.
  enum class Key { NO_CONNECTION, LOW_BANDWIDTH, LOST_CONNECTION, UPDATE_REQUIRED };
  using Table = std::unordered_map<std::string, TOLM_LANGUAGE>;

  struct FontCollection {
    std::string DEFAULT;
    std::string BOLD;
  };

  static inline Ref<LanguageManager> instance;
  static inline std::optional<Table> lang_dict;
  static inline Language lang = Language::DEFAULT;
  static inline std::string FileName;

  /// Set once the language is chosen, even when the table could not be read.
  bool isReady = false;
  FontCollection enFonts;
  FontCollection chFonts;

  static bool IsReady() { return instance && instance->isReady; }

  /// Empty without a table and, with an error in the log, for a key that it lacks.
  static std::string GetString(const std::string& key) { return GetString(key, lang); }
  static std::string GetString(const std::string& key, Language language);

  /// `systemLanguage` is a code such as "fr" or "zh_TW".
  static Routine InitLanguageManager(std::string systemLanguage);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Run()); }
  Routine Run();
};

std::string ToString(LanguageManager::Key key);

}  // namespace tolm

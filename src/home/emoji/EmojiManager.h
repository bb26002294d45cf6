#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// Rewrites the emoji of a text as sprite tags, and tells the rich-text reader what they show. An
/// emoji's key is its code points in hexadecimal, such as "1f1e6-1f1e8".
class EmojiManager : public Component {
 public:
  struct SetToSheet {
    std::unordered_set<std::string> HashSet;
    std::string SheetName;
  };

  static inline Ref<EmojiManager> instance;

  /// Runs of UTF-16 units outside ASCII, longest first.
  std::vector<std::string> myPatterns{""};

  /// `RegexReplace` with each of the patterns in turn; without a manager, the text as it is.
  static std::string Convert(std::string text);

  /// Replaces each match that is a known emoji.
  std::string RegexReplace(const std::string& regexPattern, const std::string& input) const;

  static std::string DuplicateString(const std::string& value, int count);
  static std::u16string ToAllChar(const std::string& s);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::optional<std::string> ConvertMultipleMatch(std::u16string_view match) const;
  static std::optional<std::string> GetAstralCodePoint(std::u16string_view units);
  std::optional<std::string> ToSheetNum(const std::string& key) const;
  std::optional<std::string> EmojiOfTag(std::string_view tag) const;

  std::vector<SetToSheet> sheets;
};

}  // namespace tolm

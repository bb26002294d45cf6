#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/io/JsonText.h"

namespace tolm {

/// Parses JSON from outside. Throws when it is malformed, is UTF-16, or is nested so deeply that
/// walking it could overflow the stack. A text in quotes that is not UTF-8 is repaired with U+FFFD
/// and a number too large for a double becomes null (see `RepairJson`). Each repair is added to
/// `repairs` when given, so that the reader can refuse or warn of what holds it; without them, a
/// number too large throws. Each key that an object repeats, of which the last value is taken, is
/// added to `repeatedKeys` when given.
nlohmann::json ParseJson(std::string_view text, std::vector<JsonRepair>* repairs = nullptr,
                         std::vector<JsonRepeatedKey>* repeatedKeys = nullptr);

/// Reads the values of a JSON object into fields.
///
/// A missing key leaves the field alone. Texts, numbers and booleans convert to one another where
/// that makes sense, and null is an empty text or list. Anything else throws, naming the key, and a
/// whole number beyond the 32 bits of an `int` says so and what the limit is.
class JsonFields {
 public:
  /// Throws unless `object` is one. It must outlive this reader.
  explicit JsonFields(const nlohmann::json& object);

  template <class T>
  void Read(const char* key, T& field) const {
    if (const nlohmann::json* value = Find(key)) ReadValue(*value, key, field);
  }

  /// The same for a whole number from `least` to `most`. Any other, however large, throws with
  /// those limits, and so does a missing key unless the field already lies within them.
  void Read(const char* key, int& field, int least, int most) const;

  /// The same for a value already in hand, such as an entry of the list under `key`.
  template <class T>
  static void ReadValue(const nlohmann::json& value, const char* key, T& field) {
    if (const Fit fit = Convert(value, field); fit != Fit::Fits) ThrowUnfit(key, fit);
  }

  /// Empty when the key is missing or null.
  std::optional<JsonFields> Object(const char* key) const;
  std::optional<std::vector<JsonFields>> Objects(const char* key) const;

  /// Null when the key is missing.
  const nlohmann::json* Find(const char* key) const;

 private:
  /// Whether a value fits its field, and if not, why.
  enum class Fit { Fits, WrongKind, TooLarge, TooSmall };

  [[noreturn]] static void ThrowUnfit(const char* key, Fit fit = Fit::WrongKind);

  static Fit Convert(const nlohmann::json& value, bool& field);
  static Fit Convert(const nlohmann::json& value, int& field);
  static Fit Convert(const nlohmann::json& value, double& field);
  static Fit Convert(const nlohmann::json& value, std::string& field);
  static Fit Convert(const nlohmann::json& value, std::optional<std::string>& field);
  static Fit Convert(const nlohmann::json& value, std::vector<int>& field);
  static Fit Convert(const nlohmann::json& value, std::vector<std::string>& field);
  template <class T>
  static Fit ConvertList(const nlohmann::json& value, std::vector<T>& field);

  const nlohmann::json* object;
};

}  // namespace tolm

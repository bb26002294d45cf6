/*
 * Parses JSON text and reads typed values from its objects. `ParseJson` repairs the text first and
 * maps the place of an error back to the text as given, so that a message points at what the
 * person wrote. `JsonFields` keeps only a pointer to its object, so the document must outlive it
 * and the wrappers made from it. The `Convert` overloads also take related kinds, such as a number
 * in a string, and report a `Fit`; unless that is `Fits`, the field's value is not to be used.
 */
#include "platform/engine/io/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

using nlohmann::json;

/// Where the byte before `end` stands, for a person.
std::string LineAndColumn(std::string_view text, std::size_t end) {
  const std::string_view before = text.substr(0, std::min(end, text.size()));
  const std::size_t lineStart = before.find_last_of('\n');
  const std::size_t column =
      lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
  return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'),
                     std::max<std::size_t>(column, 1));
}

}  // namespace

json ParseJson(std::string_view text, std::vector<JsonRepair>* repairs,
               std::vector<JsonRepeatedKey>* repeatedKeys) {
  if (IsUtf16(text)) throw std::runtime_error(kUtf16Problem);
  JsonText repaired = RepairJson(text, repeatedKeys != nullptr);
  // Tested before the parse, so no document deeper than the limit is built.
  if (repaired.depth > kMaxJsonDepth) throw std::runtime_error("the JSON is nested too deeply");
  json document;
  try {
    document = json::parse(repaired.text);
  } catch (const json::parse_error& error) {
    const std::string_view start = Trim(text);
    if (start.empty())
      throw std::runtime_error("there is no JSON here, only white space or nothing");
    // Such as the page of a login or of an error, served in its place.
    if (start.starts_with('<'))
      throw std::runtime_error("this is not JSON but HTML or XML; check where it comes from");
    // The library's own message is a jumble of codes; this one says where to look.
    throw std::runtime_error(
        fmt::format("this is not valid JSON at {}; look for a missing quote, comma or brace",
                    LineAndColumn(text, repaired.OriginalOffset(error.byte))));
  }
  if (repeatedKeys) *repeatedKeys = std::move(repaired.repeatedKeys);
  if (repairs) {
    *repairs = std::move(repaired.repairs);
    return document;
  }
  // A reader that is not told of repairs would take the number for null.
  const auto huge =
      std::ranges::find(repaired.repairs, JsonRepair::Kind::HugeNumber, &JsonRepair::kind);
  if (huge != repaired.repairs.end()) {
    // `LineAndColumn` wants the position just past the byte, hence the 1 added to the offset.
    throw std::runtime_error(
        fmt::format("the JSON holds a number too large for a double at {}; write one between "
                    "-1.7e308 and 1.7e308",
                    LineAndColumn(text, huge->offset + 1)));
  }
  return document;
}

JsonFields::JsonFields(const json& object) : object(&object) {
  if (!object.is_object()) {
    throw std::runtime_error(fmt::format("expected an object, not {}", object.type_name()));
  }
}

// Null means that the key is absent; a key whose value is JSON null gives a pointer to that value.
const json* JsonFields::Find(const char* key) const {
  const auto found = object->find(key);
  return found == object->end() ? nullptr : &*found;
}

void JsonFields::Read(const char* key, int& field, int least, int most) const {
  const json* value = Find(key);
  // Works on a copy, so `field` is unchanged when this throws. Without the key the value already
  // in `field` is kept, but it too must lie in the range. JSON null is the wrong kind here.
  int number = field;
  const Fit fit = value ? Convert(*value, number) : Fit::Fits;
  if (fit == Fit::WrongKind) ThrowUnfit(key);
  // A number beyond an int also ends here, so the message names the caller's range and not that of
  // an int.
  if (fit != Fit::Fits || number < least || number > most) {
    throw std::runtime_error(
        fmt::format("\"{}\" must be a number from {} to {}", key, least, most));
  }
  field = number;
}

std::optional<JsonFields> JsonFields::Object(const char* key) const {
  const json* value = Find(key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_object()) ThrowUnfit(key);
  return JsonFields(*value);
}

std::optional<std::vector<JsonFields>> JsonFields::Objects(const char* key) const {
  const json* value = Find(key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_array()) ThrowUnfit(key);
  std::vector<JsonFields> objects;
  for (const json& element : *value) {
    // One element that is not an object refuses the whole list.
    if (!element.is_object()) ThrowUnfit(key);
    objects.emplace_back(element);
  }
  return objects;
}

void JsonFields::ThrowUnfit(const char* key, Fit fit) {
  switch (fit) {
    case Fit::TooLarge:
      throw std::runtime_error(
          fmt::format("\"{}\" holds a number that is too large; the largest is {}", key, INT_MAX));
    case Fit::TooSmall:
      throw std::runtime_error(
          fmt::format("\"{}\" holds a number that is too small; the smallest is {}", key, INT_MIN));
    case Fit::Fits:
    case Fit::WrongKind:
      break;
  }
  throw std::runtime_error(fmt::format("\"{}\" has the wrong kind of value", key));
}

// A number other than 0 is true, even 0.5. Strings count in any case and with space around them,
// so " TRUE " is true; "yes" is the wrong kind and leaves false.
JsonFields::Fit JsonFields::Convert(const json& value, bool& field) {
  if (value.is_number()) {
    field = value != 0;
    return Fit::Fits;
  }
  if (value.is_boolean()) {
    field = value;
    return Fit::Fits;
  }
  const std::string text = value.is_string() ? ToLower(Trim(value.get<std::string>())) : "";
  field = text == "true";
  return field || text == "false" ? Fit::Fits : Fit::WrongKind;
}

JsonFields::Fit JsonFields::Convert(const json& value, int& field) {
  if (value.is_string()) {
    const std::string_view text = Trim(value.get_ref<const std::string&>());
    const auto parsed = ParseInt(text);
    field = parsed.value_or(0);
    if (parsed) return Fit::Fits;
    // Digits alone that do not make an int are a whole number beyond its range.
    const bool hasSign = text.starts_with('-') || text.starts_with('+');
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    // "99999999999" is too large and "-99999999999" too small, while "12x" or a lone sign is the
    // wrong kind.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
      return Fit::WrongKind;
    return text.starts_with('-') ? Fit::TooSmall : Fit::TooLarge;
  }
  if (!value.is_number()) return Fit::WrongKind;
  const double number = value;
  // 3.0 passes as 3, but 3.5 is the wrong kind.
  if (number != std::trunc(number)) return Fit::WrongKind;
  // A double holds both limits of a 32-bit int exactly. The tests must precede the cast, which is
  // undefined for a value out of range.
  if (number < INT_MIN) return Fit::TooSmall;
  if (number > INT_MAX) return Fit::TooLarge;
  field = static_cast<int>(number);
  return Fit::Fits;
}

JsonFields::Fit JsonFields::Convert(const json& value, double& field) {
  if (value.is_string()) {
    const auto parsed = ParseFloat(value.get_ref<const std::string&>());
    field = parsed.value_or(0);
    return parsed ? Fit::Fits : Fit::WrongKind;
  }
  if (!value.is_number()) return Fit::WrongKind;
  field = value;
  return Fit::Fits;
}

JsonFields::Fit JsonFields::Convert(const json& value, std::string& field) {
  if (value.is_structured()) return Fit::WrongKind;
  // A number or a boolean becomes its JSON text, such as "7" or "true", and null becomes an empty
  // string.
  field = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
  return Fit::Fits;
}

JsonFields::Fit JsonFields::Convert(const json& value, std::optional<std::string>& field) {
  field.reset();
  // Null leaves the field without a value, unlike the plain string above. Otherwise `emplace`
  // makes an empty string for the conversion to fill, which stays there if it fails.
  return value.is_null() ? Fit::Fits : Convert(value, field.emplace());
}

// Null gives an empty list. The first element that does not fit ends the work with its own `Fit`,
// and the list then holds the elements up to and including that one.
template <class T>
JsonFields::Fit JsonFields::ConvertList(const json& value, std::vector<T>& field) {
  field.clear();
  if (!value.is_array()) return value.is_null() ? Fit::Fits : Fit::WrongKind;
  for (const json& element : value) {
    if (const Fit fit = Convert(element, field.emplace_back()); fit != Fit::Fits) return fit;
  }
  return Fit::Fits;
}

JsonFields::Fit JsonFields::Convert(const json& value, std::vector<int>& field) {
  return ConvertList(value, field);
}

JsonFields::Fit JsonFields::Convert(const json& value, std::vector<std::string>& field) {
  return ConvertList(value, field);
}

}  // namespace tolm

#include "catalogue/legacy/records/FormatJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <stdexcept>

#include "catalogue/legacy/records/FieldNameKeys.h"
#include "catalogue/legacy/records/FormatKeys.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm::TOLM_JSON {
namespace {

using nlohmann::json;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

/// Each `Read` takes the key that the value stands under, to name it when the value does not fit.
struct Reader {
  template <class T>
  static void Read(const json& value, const char* key, T& field) {
    if constexpr (Scalar<T>) {
      JsonFields::ReadValue(value, key, field);
    } else if constexpr (std::is_enum_v<T>) {
      int number = 0;
      Read(value, key, number);
      field = static_cast<T>(number);
    } else {
      const JsonFields object(value);
      auto visit = [&](const char* name, auto& member) {
        if (const json* found = object.Find(name)) Read(*found, name, member);
      };
      Keys(field, visit);
    }
  }

  template <class T>
  static void Read(const json& value, const char* key, std::optional<T>& field) {
    field.reset();
    if (!value.is_null()) Read(value, key, field.emplace());
  }

  template <class T>
  static void Read(const json& value, const char* key, std::shared_ptr<T>& field) {
    field = std::make_shared<T>();
    Read(value, key, *field);
  }

  template <class T>
  static void Read(const json& value, const char* key, std::vector<T>& field) {
    if (!value.is_array() && !value.is_null()) {
      throw std::runtime_error(fmt::format("\"{}\" must be a list", key));
    }
    field.clear();
    for (const json& element : value) Read(element, key, field.emplace_back());
  }
};

struct Writer {
  template <class T>
  static json Write(T& field) {
    if constexpr (Scalar<T>) {
      return field;
    } else {
      json object = json::object();
      auto visit = [&](const char* name, auto& member) { object[name] = Write(member); };
      Keys(field, visit);
      return object;
    }
  }

  template <class T>
  static json Write(std::optional<T>& field) {
    return field ? Write(*field) : json();
  }

  template <class T>
  static json Write(std::vector<T>& field) {
    json array = json::array();
    for (T& element : field) array.push_back(Write(element));
    return array;
  }
};

}  // namespace

template <class T>
std::optional<T> Parse(std::string_view text) {
  std::optional<T> parsed;
  Reader::Read(ParseJson(text), "", parsed);
  return parsed;
}

template <class T>
std::string Serialize(T film) {
  return Writer::Write(film).dump(-1, ' ', false, json::error_handler_t::replace);
}

template std::optional<TOLM_JSONDATA> Parse(std::string_view);

template std::optional<TOLM_JSON_1_1::TOLM_JSONROOT> Parse(std::string_view);
template std::optional<TOLM_JSON_1_1::TOLM_VIDEODATA_TEMPLATE> Parse(std::string_view);
template std::optional<TOLM_JSON_1_1::TOLM_PS4DATA> Parse(std::string_view);
template std::optional<TOLM_JSON_1_1::TOLM_STANDALONEDATA> Parse(std::string_view);
template std::string Serialize(TOLM_JSON_1_1::TOLM_VIDEODATA_TEMPLATE);

template std::optional<TOLM_JSON_1_0::TOLM_JSONROOT> Parse(std::string_view);
template std::optional<TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE> Parse(std::string_view);
template std::optional<TOLM_JSON_1_0::TOLM_PS4DATA> Parse(std::string_view);
template std::string Serialize(TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE);

}  // namespace tolm::TOLM_JSON

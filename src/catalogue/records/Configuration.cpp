/*
 * Reads the content configuration from JSON. Start times are collected by film id, and each
 * failure on the way, from bad JSON to a repeated film, ends in one place that logs it and returns
 * null. A caller thus gets a whole configuration or none.
 */
#include "catalogue/records/Configuration.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/JsonFields.h"
#include "shell/helpers/LogUtil.h"

namespace tolm {
namespace {

/// Without its fraction; 0 for anything that is no number.
int FilmId(const nlohmann::json* id) {
  if (id && id->is_string()) return ParseInt(id->get<std::string>()).value_or(0);
  // The range is checked before the cast, which is undefined for a number that no int can hold. So
  // 12.9 gives 12 and 3000000000 gives 0.
  const double number = id && id->is_number() ? id->get<double>() : 0;
  return std::abs(number) <= INT_MAX ? static_cast<int>(number) : 0;
}

Configuration Read(const JsonFields& fields) {
  Configuration configuration;
  const auto films = fields.Objects("contentConfiguration");
  for (const JsonFields& film : films.value_or(std::vector<JsonFields>())) {
    const int id = FilmId(film.Find("id"));
    const nlohmann::json* start = film.Find("startTime");
    // Ids that cannot be read all become 0, so two of them count as the same film and the
    // configuration is refused.
    if (!configuration.startTimes.emplace(id, start ? start->dump() : "null").second) {
      throw std::runtime_error(fmt::format("film {} is configured twice", id));
    }
  }
  const nlohmann::json* filter = fields.Find("filterExplicitContent");
  // Accepts the boolean and the exact text "true"; anything else, such as 1 or "True", leaves the
  // filter off.
  configuration.filterExplicitContent = filter && (*filter == true || *filter == "true");
  return configuration;
}

}  // namespace

ConfigurationPtr Configuration::Deserialize(std::string_view json) {
  const LogUtil logger("Configuration");
  logger.d({json});
  if (json.empty()) return nullptr;
  try {
    return std::make_shared<Configuration>(Read(JsonFields(ParseJson(json))));
  } catch (const std::exception& error) {
    logger.e(error);
    return nullptr;
  }
}

}  // namespace tolm

/*
 * Posts analytics events to an outbox lane and builds Measurement Protocol requests from batches
 * of them. SetAnalyticsCollectionEnabled opens the lane; until it has succeeded, LogEvent drops
 * its events, while user properties are kept for later ones. Each stored line carries the event
 * with the properties of that moment, and the request builder takes the two apart again.
 */
#include "desktop/telemetry/FirebaseEncoder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "desktop/telemetry/Encoding.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

using nlohmann::json;

constexpr const char* kLane = "firebase";
constexpr std::size_t kMostParameters = 25;

std::string AllowedName(std::string_view name, std::size_t longest) {
  std::string allowed(name.substr(0, longest));
  // Works byte by byte: "level-up 2" becomes "level_up_2", and a letter of two UTF-8 bytes becomes
  // two underscores. Names that differ only in such characters end up the same.
  std::ranges::replace_if(
      allowed, [](unsigned char c) { return c > 127 || !std::isalnum(c); }, '_');
  return allowed;
}

}  // namespace

void FirebaseEncoder::SetAnalyticsCollectionEnabled(bool enabled) {
  // Without both the id and the secret, collection stays off whatever is asked.
  collecting = enabled && !project.appId.empty() && !project.apiSecret.empty();
  if (!collecting) return;

  const std::string url =
      fmt::format("{}?firebase_app_id={}&api_secret={}",
                  EndpointUrl(project.endpoint, "https://www.google-analytics.com", "/mp/collect"),
                  PercentEncoded(project.appId), PercentEncoded(project.apiSecret));
  const auto makeRequest =
      [url, id = ReplaceAll(instanceId(), "-", "")](const std::vector<std::string>& reports) {
        json body{{"app_instance_id", id}};
        for (const std::string& line : reports) {
          json report = json::parse(line);
          body["events"].push_back(report["event"]);
          // A request has one set of properties for all its events, so the last report of the
          // batch decides.
          body["user_properties"] = report["user_properties"];
        }
        return JsonRequest(url, body);
      };
  outbox.Open(kLane, {25, FlushInterval(project.flushInterval), makeRequest});
}

void FirebaseEncoder::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties[AllowedName(name, 24)] = Truncate(value, 36);
}

void FirebaseEncoder::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collecting) return;
  json params = json::object();
  for (const Parameter& parameter : parameters) {
    // Counts distinct names, since a repeated one overwrites its earlier value.
    if (params.size() == kMostParameters) break;
    json& value = params[AllowedName(parameter.name, 40)];
    // Assigning the held alternative keeps numbers as JSON numbers; only strings are cut below.
    std::visit([&](const auto& held) { value = held; }, parameter.value);
    if (value.is_string()) value = Truncate(value.get<std::string>(), 100);
  }
  json user = json::object();
  for (const auto& [key, value] : userProperties) user[key]["value"] = value;

  // The time is taken when the event is logged, so waiting in the outbox does not shift it.
  const json event{{"name", AllowedName(name, 40)},
                   {"params", params},
                   {"timestamp_micros", MillisecondsSinceEpoch() * 1000}};
  outbox.Post(kLane, JsonLine({{"event", event}, {"user_properties", user}}));
}

}  // namespace tolm

/*
 * Turns events, screens and timings into Google Analytics hits and sends them in batches. The Log
 * methods fill a map of fields, and Post stamps it with the time and puts it in the outbox as
 * JSON. When a batch is sent, HitLine turns each report into a line of URL parameters behind the
 * common ones. Start fixes those common parameters, so the product's settings must be in place
 * before it is called.
 */
#include "desktop/telemetry/GoogleAnalyticsEncoder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "desktop/telemetry/Encoding.h"

namespace tolm {
namespace {

using nlohmann::json;

constexpr const char* kLane = "google-analytics";

/// One line of a batch. The hit's age ("qt") is known only when it is sent.
std::string HitLine(const std::string& common, const json& report) {
  std::string line = common;
  // Strings become parameters, while a number can only be `madeAt`, whose difference from now is
  // the age. This is why LogEvent and LogTiming turn their numbers into text. A hit made at
  // 1000000 and sent at 1004500 is 4500 ms old.
  for (const auto& [key, value] : report.items()) {
    if (value.is_string())
      line += fmt::format("&{}={}", key, PercentEncoded(value.get<std::string>()));
    if (value.is_number()) {
      // The clock may have been set back since the hit was made, and the age must not be negative.
      line += fmt::format("&qt={}", std::max(0.0, static_cast<double>(MillisecondsSinceEpoch()) -
                                                      value.get<double>()));
    }
  }
  return line + "\n";
}

}  // namespace

void GoogleAnalyticsEncoder::Start() {
  if (dryRun) return;
  // A desktop is none of the three platforms' own, so it takes whichever code is given.
  std::string code = otherTrackingCode;
  if (code.empty()) code = androidTrackingCode;
  if (code.empty()) code = IOSTrackingCode;

  const std::string common = fmt::format(
      "v=1&tid={}&cid={}&an={}&aid={}&av={}{}", PercentEncoded(code), PercentEncoded(instanceId()),
      PercentEncoded(productName), PercentEncoded(bundleIdentifier), PercentEncoded(bundleVersion),
      anonymizeIP ? "&aip=1" : "");
  const auto makeRequest = [url =
                                EndpointUrl(endpoint, "https://www.google-analytics.com", "/batch"),
                            common](const std::vector<std::string>& reports) {
    HttpRequest request{.url = url, .headers = {{"Content-Type", "text/plain"}}};
    for (const std::string& report : reports) request.body += HitLine(common, json::parse(report));
    return request;
  };
  outbox.Open(kLane, {20, FlushInterval(dispatchPeriod), makeRequest});
  // Waits for the first hit, whichever kind it is.
  if (sendLaunchEvent) sessionControl = "start";
}

void GoogleAnalyticsEncoder::LogEvent(const EventHitBuilder& hit) {
  std::map<std::string, std::string> fields{
      {"t", "event"}, {"ec", hit.eventCategory}, {"ea", hit.eventAction}};
  // A label or value that was not given is left out instead of being sent empty.
  if (hit.eventLabel) fields["el"] = *hit.eventLabel;
  if (hit.eventValue) fields["ev"] = std::to_string(*hit.eventValue);
  for (const auto& [index, value] : hit.customDimensions)
    fields[fmt::format("cd{}", index)] = value;
  Post(std::move(fields));
}

void GoogleAnalyticsEncoder::LogScreen(const std::string& screenName) {
  // Plain "cd" is the screen's name; the custom dimensions in LogEvent have a number behind it,
  // such as "cd3".
  Post({{"t", "screenview"}, {"cd", screenName}});
}

void GoogleAnalyticsEncoder::LogTiming(const TimingHitBuilder& hit) {
  Post({{"t", "timing"},
        {"utc", hit.timingCategory},
        {"utv", hit.timingName},
        {"utt", std::to_string(hit.timingInterval)},
        {"utl", hit.timingLabel}});
}

void GoogleAnalyticsEncoder::Post(std::map<std::string, std::string> fields) {
  // The exchange empties the field, so that only one hit after Start opens the session.
  if (!sessionControl.empty()) fields["sc"] = std::exchange(sessionControl, "");
  json report = fields;
  report["madeAt"] = MillisecondsSinceEpoch();
  outbox.Post(kLane, JsonLine(report));
}

}  // namespace tolm

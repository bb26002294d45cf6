/*
 * Turns tracked events into JSON reports for the outbox, and batches of those reports into
 * requests. Track fixes the time, the user and the properties at the moment of the call, so a late
 * delivery does not change them. The token joins only when Start's callback builds the request.
 * Until Start has opened the lane, the outbox ignores what Track posts.
 */
#include "desktop/telemetry/MixpanelEncoder.h"

#include <nlohmann/json.hpp>

#include "desktop/telemetry/Encoding.h"
#include "platform/engine/core/Guid.h"

namespace tolm {
namespace {

using nlohmann::json;

constexpr const char* kLane = "mixpanel";

void Merge(const Mixpanel::Properties& properties, json& into) {
  for (const auto& entry : properties) {
    std::visit([&](const auto& value) { into[entry.first] = value; }, entry.second);
  }
}

}  // namespace

void MixpanelEncoder::Start() {
  // No project would take events without a token.
  if (token.empty()) return;
  const auto makeRequest = [url = EndpointUrl(endpoint, "https://api.mixpanel.com", "/track"),
                            token = token](const std::vector<std::string>& reports) {
    json batch = json::array();
    for (const std::string& report : reports) {
      json properties = json::parse(report);
      // The name travelled inside the report under "$event"; the service wants it beside the
      // properties.
      const json event = properties["$event"];
      properties.erase("$event");
      properties["token"] = token;
      batch.push_back({{"event", event}, {"properties", std::move(properties)}});
    }
    return JsonRequest(url, batch);
  };
  outbox.Open(kLane, {50, FlushInterval(flushInterval), makeRequest});
}

void MixpanelEncoder::Track(const std::string& event, const Properties& properties) {
  if (!tracking_enabled) return;
  json report;
  Merge(superProperties, report);
  // Merged second, so an event's own property wins over a super property of the same name.
  Merge(properties, report);
  report["$event"] = event;
  report["distinct_id"] = distinctId;
  report["time"] = MillisecondsSinceEpoch();
  // Lets the service drop the copy when a batch arrived but its answer did not.
  report["$insert_id"] = NewGuid();
  // Extracting ends the timer, so the next event of this name has no duration unless it is started
  // again.
  if (const auto timer = timers.extract(event)) {
    report["$duration"] =
        std::chrono::duration<double>(Outbox::Clock::now() - timer.mapped()).count();
  }
  outbox.Post(kLane, JsonLine(report));
}

}  // namespace tolm

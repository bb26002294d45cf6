/*
 * Turns exceptions and faults into Bugsnag events and posts them to an outbox lane, one event to a
 * request. Call start first: until then breadcrumbs and reports are dropped and setAutoNotify
 * subscribes to nothing. Handled exceptions arrive through notify, engine faults through OnFault
 * and the last run's signal through setAutoNotify; all three end in Report, which adds the session
 * and the breadcrumbs kept so far. The release stage should be set before setAutoNotify, which may
 * report at once.
 */
#include "desktop/telemetry/BugsnagEncoder.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "desktop/telemetry/Encoding.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Guid.h"

namespace tolm {
namespace {

using nlohmann::json;

constexpr const char* kLane = "bugsnag";
constexpr const char* kHandled = "handledException";

std::string Now() { return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr))); }

}  // namespace

void BugsnagEncoder::start(const std::string& apiKey) {
  const json notifier{
      {"name", Application::kProductName}, {"version", Application::Info().version}, {"url", ""}};
  // The lambda holds copies of all it uses, so it does not reach back into the encoder.
  const auto makeRequest = [url = EndpointUrl(endpoint, "https://notify.bugsnag.com", "/"), apiKey,
                            notifier](const std::vector<std::string>& reports) {
    json body{{"apiKey", apiKey}, {"payloadVersion", "5"}, {"notifier", notifier}};
    for (const std::string& report : reports) body["events"].push_back(json::parse(report));
    HttpRequest request = JsonRequest(url, body);
    request.headers["Bugsnag-Api-Key"] = apiKey;
    request.headers["Bugsnag-Payload-Version"] = "5";
    return request;
  };
  outbox.Open(kLane, {.batchSize = 1, .makeRequest = makeRequest});
  started = true;
}

void BugsnagEncoder::setAutoCaptureSessions(bool capture) {
  // An empty id stands for no session, and Report then leaves the session out.
  sessionId = capture ? NewGuid() : "";
  sessionStart = Now();
}

void BugsnagEncoder::setAutoNotify(bool notify) {
  // Undoing the earlier state first lets this be called repeatedly without subscribing twice, and
  // puts the former signal handlers back.
  Faults::Caught.Unsubscribe(this);
  crashNote.reset();
  if (!notify || !started) return;

  // The old note has to be taken before the new handlers go in, as a fresh signal would overwrite
  // it. When notifying is off, the note stays on disk for a later call.
  if (const auto signal = CrashNote::Take(crashNoteFile)) {
    Report({"the last run", *signal, "the program was ended by a fatal signal"}, "signal");
  }
  crashNote.emplace(crashNoteFile);
  Faults::Caught.Subscribe(this, &BugsnagEncoder::OnFault);
}

void BugsnagEncoder::leaveBreadcrumb(const std::string& name, BreadcrumbType,
                                     const TextMap& metadata) {
  if (!started) return;
  breadcrumbs.push_back({Now(), name, metadata});
  while (breadcrumbs.size() > mostBreadcrumbs) breadcrumbs.pop_front();
}

void BugsnagEncoder::notify(const std::vector<Error>& exceptions) {
  // The first exception becomes the event itself and the others its causes; with an empty list
  // there would be no front to read.
  if (exceptions.empty()) return;
  const Error& handled = exceptions.front();
  Report({.type = handled.errorClass, .message = handled.message}, kHandled,
         std::span(exceptions).subspan(1));
}

void BugsnagEncoder::OnFault(const Fault& fault) {
  // A callback that throws does so in every frame.
  const auto now = Outbox::Clock::now();
  // Clearing what has expired is what lets a fault through again. With a period of 10 seconds and
  // the same fault at 0, 4 and 10 seconds, the first and third are reported. A period of zero lets
  // every one pass.
  std::erase_if(quietUntil, [&](const auto& entry) { return entry.second <= now; });
  if (quietUntil.try_emplace(fault.where + fault.message, now + quietPeriod).second) {
    Report(fault, "unhandledException");
  }
}

void BugsnagEncoder::Report(const Fault& fault, const std::string& reason,
                            std::span<const Error> causes) {
  if (!started) return;
  // An empty list of stages lets every stage report.
  if (!notifyStages.empty() && std::ranges::count(notifyStages, releaseStage) == 0) return;

  const bool handled = reason == kHandled;
  const auto exception = [](const std::string& type, const std::string& message) {
    return json{{"errorClass", type}, {"message", message}, {"stacktrace", json::array()}};
  };
  // The explicit array keeps a lone exception inside a list, which is what the causes are appended
  // to.
  json exceptions = json::array({exception(fault.type, fault.message)});
  for (const Error& cause : causes)
    exceptions.push_back(exception(cause.errorClass, cause.message));
  json event{
      {"exceptions", exceptions},
      {"context", fault.where},
      {"unhandled", !handled},
      {"severity", handled ? "warning" : "error"},
      {"severityReason", {{"type", reason}}},
      {"app", {{"version", Application::Info().version}, {"releaseStage", releaseStage}}},
      {"device", {{"osName", Application::Info().operatingSystem}, {"time", Now()}}},
      {"breadcrumbs", json::array()},
  };
  if (!sessionId.empty()) event["session"] = {{"id", sessionId}, {"startedAt", sessionStart}};
  for (const Breadcrumb& crumb : breadcrumbs) {
    json metadata = json::object();
    for (const auto& [key, value] : crumb.metadata) metadata[key] = value;
    event["breadcrumbs"].push_back({{"timestamp", crumb.time},
                                    {"name", crumb.name},
                                    {"type", "manual"},
                                    {"metaData", metadata}});
  }
  outbox.Post(kLane, JsonLine(event));
}

}  // namespace tolm

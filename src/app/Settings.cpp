#include "app/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <set>

#include "app/UsageError.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using nlohmann::json;

struct Source {
  std::string_view text;
  std::filesystem::path file;

  /// Never quotes a value, which may be a secret.
  [[noreturn]] void Fail(std::size_t offset, std::string_view problem) const {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw UsageError(fmt::format("{}, line {}: {}", file.filename().native(), line, problem));
  }
};

/// One object of the file. It knows roughly where it stands, to name the line of a wrong key.
class Section {
 public:
  Section(const Source& source, const json& object, std::size_t offset)
      : source(source), object(object), offset(offset) {}

  void Read(const char* key, std::string& into) {
    Take(key, &json::is_string, "a text in quotes", into);
  }
  void Read(const char* key, bool& into) { Take(key, &json::is_boolean, "true or false", into); }

  void ReadSeconds(const char* key, int& into) {
    double seconds = into;
    Take(key, &json::is_number, "a number", seconds);
    if (seconds < 1 || seconds > 1e6) Fail(key, "must be from 1 to 1000000 seconds");
    into = static_cast<int>(seconds);
  }

  /// Calls `read` with the object under `key`, if there is one.
  template <class Reader>
  void Enter(const char* key, Reader read) {
    const json* value = Find(key, &json::is_object, "an object in braces");
    if (!value) return;
    Section inner(source, *value, OffsetOf(key));
    read(inner);
    inner.RefuseOtherKeys();
  }

  void RefuseOtherKeys() const {
    for (const auto& entry : object.items()) {
      if (!known.contains(entry.key()))
        Fail(entry.key(), "is not a setting; check its spelling in docs/settings.md");
    }
  }

  [[noreturn]] void Fail(const std::string& key, std::string_view problem) const {
    source.Fail(OffsetOf(key), fmt::format("{} {}", json(key).dump(), problem));
  }

 private:
  using Test = bool (json::*)() const noexcept;

  const json* Find(const char* key, Test fits, const char* kind) {
    known.insert(key);
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    if (!(*found.*fits)()) Fail(key, fmt::format("must be {}", kind));
    return &*found;
  }

  template <class T>
  void Take(const char* key, Test fits, const char* kind, T& into) {
    if (const json* value = Find(key, fits, kind)) value->get_to(into);
  }

  std::size_t OffsetOf(const std::string& key) const {
    const std::size_t found = source.text.find('"' + key + '"', offset);
    return found == std::string_view::npos ? offset : found;
  }

  const Source& source;
  const json& object;
  const std::size_t offset;
  std::set<std::string> known;
};

void ReadEnvironments(Section& section, const std::filesystem::path& folder, Settings& settings) {
  const std::map<CMSInterface, const char*> names{{CMSInterface::DEVELOPMENT, "DEVELOPMENT"},
                                                  {CMSInterface::STAGING, "STAGING"},
                                                  {CMSInterface::RELEASE, "RELEASE"}};
  for (const auto& entry : names) {
    section.Enter(entry.second, [&](Section& environment) {
      std::string& catalogue = settings.catalogues[entry.first];
      environment.Read("catalogue", catalogue);
      if (!catalogue.empty() && catalogue.find("://") == std::string::npos)
        catalogue = folder / catalogue;
      environment.Read("domain", settings.deployment.environments[entry.first].domain);
      environment.Read("auth_host", settings.deployment.environments[entry.first].authHost);
    });
  }
}

void ReadAnalytics(Section& section, CreskSettings& analytics) {
  section.Read("disableAll", analytics.disableAll);
  section.Read("debugMode", analytics.debugMode);
  section.Read("authenticateWithCore", analytics.authenticateWithCore);
  section.ReadSeconds("frameRateWindowInSeconds", analytics.frameRateWindowInSeconds);
  section.Read("appId", analytics.appId);
  section.Read("appName", analytics.appName);
  section.Read("androidTrackingCode", analytics.androidTrackingCode);
  section.Read("iOSTrackingCode", analytics.iOSTrackingCode);
  section.Read("otherTrackingCode", analytics.otherTrackingCode);
  section.Read("anonymizeIP", analytics.anonymizeIP);
  section.Read("mixpanelToken", analytics.mixpanelToken);
  section.Read("mixpanelDebugToken", analytics.mixpanelDebugToken);
  section.Read("trackInEditor", analytics.trackInEditor);
  section.ReadSeconds("flushInterval", analytics.flushInterval);

  constexpr std::array<std::string_view, 5> kLevels{"ERROR", "WARNING", "INFO", "DEBUG", "TRACE"};
  std::string level = "WARNING";
  section.Read("logLevel", level);
  const auto* const found = std::ranges::find(kLevels, level);
  if (found == kLevels.end())
    section.Fail("logLevel", fmt::format("must be one of {}", fmt::join(kLevels, ", ")));
  analytics.logLevel = static_cast<CreskLogLevel>(found - kLevels.begin());
}

void ReadReporting(Section& top, Settings& settings) {
  TelemetrySettings& telemetry = settings.telemetry;
  top.Read("country", telemetry.country);
  top.Enter("analytics", [&](Section& section) { ReadAnalytics(section, settings.analytics); });
  top.Enter("firebase", [&](Section& section) {
    section.Read("app_id", telemetry.firebaseAppId);
    section.Read("api_secret", telemetry.firebaseApiSecret);
  });
  top.Enter("bugsnag",
            [&](Section& section) { section.Read("api_key", settings.deployment.bugsnagApiKey); });
  top.Enter("endpoints", [&](Section& section) {
    section.Read("mixpanel", telemetry.mixpanelEndpoint);
    section.Read("firebase", telemetry.firebaseEndpoint);
    section.Read("google_analytics", telemetry.googleAnalyticsEndpoint);
    section.Read("bugsnag", telemetry.bugsnagEndpoint);
  });

  const CreskSettings& analytics = settings.analytics;
  const std::string keys = analytics.mixpanelToken + analytics.mixpanelDebugToken +
                           analytics.androidTrackingCode + analytics.iOSTrackingCode +
                           analytics.otherTrackingCode + telemetry.firebaseAppId;
  // The consent gate overwrites `disableAll`, so the file's wish has to count here.
  telemetry.hasAnalyticsKey = !keys.empty() && !analytics.disableAll;
  telemetry.flushInterval = analytics.flushInterval;
}

json ParseObject(const Source& source) {
  try {
    json document = json::parse(source.text);
    if (document.is_object()) return document;
  } catch (const json::parse_error& error) {
    source.Fail(error.byte - 1, "this is not valid JSON; look for a missing quote, comma or brace");
  } catch (const json::out_of_range&) {
    source.Fail(0, "a number in this file is too large");
  }
  source.Fail(0, "the settings must be one object in braces");
}

}  // namespace

Settings Settings::Read(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text)
    throw UsageError(
        fmt::format("{} cannot be read; give --settings a file that can", file.native()));
  return Parse(*text, file);
}

Settings Settings::Parse(std::string_view text, const std::filesystem::path& file) {
  const Source source{text, file};
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  const json document = ParseObject(source);
  Section top(source, document, 0);

  Settings settings;
  top.Enter("environments", [&](Section& section) { ReadEnvironments(section, folder, settings); });
  top.Read("store_host", settings.deployment.storeHost);
  top.Enter("build", [&](Section& section) {
    section.Read("qa", settings.build.CONTENT_QA);
    section.Read("test_user", settings.build.TEST_USER);
    section.Read("debug", settings.isDebugBuild);
  });
  if (settings.isDebugBuild) settings.build.BUGSNAG_CHANNEL = "development";

  std::string caFile;
  top.Read("ca_file", caFile);
  if (!caFile.empty()) settings.caFile = folder / caFile;
  if (!caFile.empty() && !ReadFile(settings.caFile))
    top.Fail("ca_file", "must name a file that can be read");

  ReadReporting(top, settings);
  top.RefuseOtherKeys();
  return settings;
}

}  // namespace tolm

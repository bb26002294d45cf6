/*
 * Turns the text of a settings file into a `Settings`. `Parse` opens the top object as a section,
 * and the helpers above it each read their part through `SettingsSection`, which records the keys
 * asked for and fails with the line of a mistake. Values that depend on several keys are worked
 * out once those keys have been read. Refusing unknown keys comes last.
 */
#include "app/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "app/LocalCatalogue.h"
#include "app/SettingsSection.h"
#include "app/UsageError.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

using nlohmann::json;

// Reads one section for each environment, under the name that `ToString` gives it. An environment
// that the file leaves out gets no entry in `catalogues`, since the entry is made inside the
// reader.
void ReadEnvironments(SettingsSection& section, const std::filesystem::path& folder,
                      Settings& settings) {
  using enum CMSInterface;
  for (const CMSInterface each : {DEVELOPMENT, STAGING, RELEASE}) {
    // The names are literals, so each view ends in a zero.
    section.Enter(ToString(each).data(), [&](SettingsSection& environment) {
      std::string& catalogue = settings.catalogues[each];
      environment.Read("catalogue", catalogue);
      // Text with "://" in it stays as written; other text is a path. With the settings in
      // /etc/tolm, "films" becomes /etc/tolm/films, while an absolute path replaces the folder
      // altogether.
      if (!catalogue.empty() && catalogue.find("://") == std::string::npos)
        catalogue = folder / catalogue;
      // Checked after the join, so the test sees the path that will be used and not the one
      // relative to the file.
      if (const auto why = WhyNoLocalCatalogue(catalogue)) {
        environment.Fail("catalogue", fmt::format("cannot be read, since {}; give it {}", *why,
                                                  kCatalogueForms));
      }
      environment.Read("domain", settings.deployment.environments[each].domain);
      environment.Read("auth_host", settings.deployment.environments[each].authHost);
    });
  }
}

void ReadAnalytics(SettingsSection& section, CreskSettings& analytics) {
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

  // The position in this list is cast to `CreskLogLevel`, so the order must match that enum:
  // "INFO" becomes 2. The names are matched exactly, and "info" is refused.
  constexpr std::array<std::string_view, 5> kLevels{"ERROR", "WARNING", "INFO", "DEBUG", "TRACE"};
  // Without the key this default is looked up like any other name, so `logLevel` is set to 1
  // whatever it held before.
  std::string level = "WARNING";
  section.Read("logLevel", level);
  const auto* const found = std::ranges::find(kLevels, level);
  if (found == kLevels.end())
    section.Fail("logLevel", fmt::format("must be one of {}", fmt::join(kLevels, ", ")));
  analytics.logLevel = static_cast<CreskLogLevel>(found - kLevels.begin());
}

// Reads the keys about reporting, which end up in three places: `telemetry`, `analytics` and
// `deployment`. The two derived fields at the end need the sections above them to have been read.
void ReadReporting(SettingsSection& top, Settings& settings) {
  TelemetrySettings& telemetry = settings.telemetry;
  top.Read("country", telemetry.country);
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // An empty country passes as not given. "FR" and "fr" pass, while "FRA" and "F1" fail.
  if (!telemetry.country.empty() &&
      (telemetry.country.size() != 2 || !std::ranges::all_of(telemetry.country, isLetter)))
    top.Fail("country", "must be two letters, such as \"FR\"");
  top.Enter("analytics",
            [&](SettingsSection& section) { ReadAnalytics(section, settings.analytics); });
  top.Enter("firebase", [&](SettingsSection& section) {
    section.Read("app_id", telemetry.firebaseAppId);
    section.Read("api_secret", telemetry.firebaseApiSecret);
  });
  top.Enter("bugsnag", [&](SettingsSection& section) {
    section.Read("api_key", settings.deployment.bugsnagApiKey);
  });
  top.Enter("endpoints", [&](SettingsSection& section) {
    section.Read("mixpanel", telemetry.mixpanelEndpoint);
    section.Read("firebase", telemetry.firebaseEndpoint);
    section.Read("google_analytics", telemetry.googleAnalyticsEndpoint);
    section.Read("bugsnag", telemetry.bugsnagEndpoint);
  });

  // Joined only to ask whether at least one key is set; the text itself is not kept.
  const CreskSettings& analytics = settings.analytics;
  const std::string keys = analytics.mixpanelToken + analytics.mixpanelDebugToken +
                           analytics.androidTrackingCode + analytics.iOSTrackingCode +
                           analytics.otherTrackingCode + telemetry.firebaseAppId;
  // The consent gate overwrites `disableAll`, so the file's wish has to count here.
  telemetry.hasAnalyticsKey = !keys.empty() && !analytics.disableAll;
  // Copied after the analytics section, so a `flushInterval` from the file reaches telemetry too.
  telemetry.flushInterval = analytics.flushInterval;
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
  const SettingsSource source{text, file};
  // Made absolute first, because a bare "settings.json" has an empty parent path.
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  const json document = source.ParseObject();
  // The section keeps references to `source` and `document`, so both must outlive it.
  SettingsSection top(source, document, 0);

  Settings settings;
  top.Enter("environments",
            [&](SettingsSection& section) { ReadEnvironments(section, folder, settings); });
  top.Read("store_host", settings.deployment.storeHost);
  top.Enter("build", [&](SettingsSection& section) {
    section.Read("qa", settings.build.CONTENT_QA);
    section.Read("test_user", settings.build.TEST_USER);
    section.Read("debug", settings.isDebugBuild);
  });
  if (settings.isDebugBuild) settings.build.BUGSNAG_CHANNEL = "development";

  std::string caFile;
  top.Read("ca_file", caFile);
  // An absolute `ca_file` replaces the folder in this join. The file is then read once as a test,
  // so that a bad path fails here with its line.
  if (!caFile.empty()) settings.caFile = folder / caFile;
  if (!caFile.empty() && !ReadFile(settings.caFile))
    top.Fail("ca_file", "must name a file that can be read");

  ReadReporting(top, settings);
  // Must follow every read of the top object, since a key counts as known only once it has been
  // asked for. Placed before `ReadReporting`, it would refuse "country".
  top.RefuseOtherKeys();
  return settings;
}

}  // namespace tolm

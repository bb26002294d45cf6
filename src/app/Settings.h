#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "analytics/settings/CreskSettings.h"
#include "desktop/telemetry/Telemetry.h"
#include "platform/host/BuildConfig.h"
#include "platform/host/Deployment.h"

namespace tolm {

/// The settings file, sorted by who needs what. Every key is optional.
struct Settings {
  std::map<CMSInterface, std::string> catalogues;
  std::filesystem::path caFile;
  Deployment deployment;
  BuildConfig build;
  bool isDebugBuild = false;
  CreskSettings analytics;
  TelemetrySettings telemetry;

  /// Throws `UsageError`, naming the line. Paths in the file are relative to its folder.
  static Settings Read(const std::filesystem::path& file);
  static Settings Parse(std::string_view text, const std::filesystem::path& file);
};

}  // namespace tolm

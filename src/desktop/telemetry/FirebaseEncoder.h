#pragma once

#include "desktop/telemetry/Outbox.h"
#include "platform/host/FirebaseAnalytics.h"

namespace tolm {

/// Speaks the GA4 Measurement Protocol, and cuts names and values to its limits.
class FirebaseEncoder : public FirebaseAnalytics {
 public:
  struct Project {
    std::string endpoint;
    std::string appId;
    std::string apiSecret;
    int flushInterval = 60;
  };

  /// `instanceId` gives the GUID that this installation goes by.
  FirebaseEncoder(Outbox& outbox, Project project, std::function<std::string()> instanceId)
      : outbox(outbox), project(std::move(project)), instanceId(std::move(instanceId)) {}

  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

 private:
  Outbox& outbox;
  const Project project;
  const std::function<std::string()> instanceId;
  bool collecting = false;
  std::map<std::string, std::string> userProperties;
};

}  // namespace tolm

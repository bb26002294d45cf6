#pragma once

#include "desktop/telemetry/Outbox.h"
#include "platform/host/GoogleAnalyticsV4.h"

namespace tolm {

/// Speaks the hits of the Measurement Protocol, in batches.
class GoogleAnalyticsEncoder : public GoogleAnalyticsV4 {
 public:
  /// `instanceId` gives the GUID that this installation goes by.
  GoogleAnalyticsEncoder(Outbox& outbox, std::string endpoint,
                         std::function<std::string()> instanceId)
      : outbox(outbox), endpoint(std::move(endpoint)), instanceId(std::move(instanceId)) {}

  void Start() override;
  void LogEvent(const EventHitBuilder& hit) override;
  void LogScreen(const std::string& screenName) override;
  void LogTiming(const TimingHitBuilder& hit) override;
  void StopSession() override { sessionControl = "end"; }

 private:
  void Post(std::map<std::string, std::string> fields);

  Outbox& outbox;
  const std::string endpoint;
  const std::function<std::string()> instanceId;
  std::string sessionControl;  ///< Goes with the next hit.
};

}  // namespace tolm

/*
 * Keeps the user, the super properties and the running timers in memory, and Track combines them
 * into each report that it hands to the outbox.
 */
#pragma once

#include "desktop/telemetry/Outbox.h"
#include "platform/host/Mixpanel.h"

namespace tolm {

/// Speaks the JSON form of Mixpanel's "/track".
class MixpanelEncoder : public Mixpanel {
 public:
  // The outbox is held by reference and must outlive the encoder.
  MixpanelEncoder(Outbox& outbox, std::string endpoint)
      : outbox(outbox), endpoint(std::move(endpoint)) {}

  void Start() override;
  void Register(const std::string& name, Value value) override {
    superProperties[name] = std::move(value);
  }
  void Unregister(const std::string& name) override { superProperties.Remove(name); }
  void Identify(const std::string& id) override { distinctId = id; }
  void Track(const std::string& event, const Properties& properties) override;
  // Starting a name again restarts its timer.
  void StartTimedEvent(const std::string& event) override { timers[event] = Outbox::Clock::now(); }
  void FlushQueue() override { outbox.Flush(); }

 private:
  Outbox& outbox;
  const std::string endpoint;
  std::string distinctId;
  Properties superProperties;
  std::map<std::string, Outbox::Clock::time_point> timers;
};

}  // namespace tolm

/*
 * Replaces the analytics SDKs with recorders that send nothing and turn each call's arguments into
 * text at once. The lines keep the order of the calls, so a test can compare whole sequences, look
 * at one position or clear the list between two steps. The hardware and battery answers are fixed,
 * which keeps the properties taken from them the same on every machine.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/host/FirebaseAnalytics.h"
#include "platform/host/GoogleAnalyticsV4.h"
#include "platform/host/Mixpanel.h"
#include "platform/host/SystemInfo.h"

namespace tolm {

/// Each of these writes what it was asked to do as one line of `calls`.

class RecordingMixpanel : public Mixpanel {
 public:
  void Start() override { calls.push_back("Start " + token); }
  void Register(const std::string& name, Value value) override {
    // The lambda is generic, so it formats whichever type the variant holds. The type itself is
    // lost: a text and a number that print alike give the same line.
    std::visit(
        [&](const auto& held) { calls.push_back(fmt::format("Register {}={}", name, held)); },
        value);
  }
  void Unregister(const std::string& name) override { calls.push_back("Unregister " + name); }
  void Identify(const std::string& id) override { calls.push_back("Identify " + id); }
  void Track(const std::string& event, const Properties& properties) override {
    calls.push_back("Track " + event);
    // Kept with their types, for exact comparison. Entry 3 belongs to the fourth Track line, not
    // to position 3 of `calls`, which holds other lines too.
    tracked.push_back(properties);
  }
  void StartTimedEvent(const std::string& event) override { calls.push_back("Time " + event); }
  void FlushQueue() override { calls.push_back("Flush"); }

  std::vector<std::string> calls;
  std::vector<Properties> tracked;
};

class RecordingFirebase : public FirebaseAnalytics {
 public:
  // Writes no line, so switching the collection on or off does not shift the positions that tests
  // count.
  void SetAnalyticsCollectionEnabled(bool) override {}
  void SetUserProperty(const std::string& name, const std::string& value) override {
    calls.push_back(fmt::format("User {}={}", name, value));
  }
  /// A parameter is written as its name and value, with a # before a number.
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    std::string line = "Log " + name;
    for (const Parameter& parameter : parameters) {
      line += " " + parameter.name + "=";
      // A variant holds one alternative, so at most one of the three branches adds a value: the
      // text 2 is written as "=2", the integer 75 as "=#75".
      if (const auto* text = std::get_if<std::string>(&parameter.value)) line += *text;
      if (const auto* number = std::get_if<double>(&parameter.value))
        line += fmt::format("#{}", *number);
      if (const auto* number = std::get_if<std::int64_t>(&parameter.value))
        line += fmt::format("#{}", *number);
    }
    calls.push_back(line);
  }

  std::vector<std::string> calls;
};

class RecordingGoogleAnalytics : public GoogleAnalyticsV4 {
 public:
  void Start() override { calls.push_back("Start"); }
  /// Category/action/label/value, then the dimensions by number.
  void LogEvent(const EventHitBuilder& hit) override {
    // A missing label or value becomes "-", as in "Event App/open/-/-", while an empty label
    // leaves nothing between its slashes.
    std::string line = fmt::format("Event {}/{}/{}/{}", hit.eventCategory, hit.eventAction,
                                   hit.eventLabel.value_or("-"),
                                   hit.eventValue ? std::to_string(*hit.eventValue) : "-");
    for (const auto& [index, value] : hit.customDimensions)
      line += fmt::format(" {}={}", index, value);
    calls.push_back(line);
  }
  void LogScreen(const std::string& screenName) override {
    calls.push_back("Screen " + screenName);
  }
  void LogTiming(const TimingHitBuilder& hit) override {
    calls.push_back(fmt::format("Timing {}/{}/{}/{}", hit.timingCategory, hit.timingName,
                                hit.timingInterval, hit.timingLabel));
  }
  void StopSession() override { calls.push_back("Stop"); }

  std::vector<std::string> calls;
};

class FixedSystemInfo : public SystemInfo {
 public:
  // The fields not named here keep their defaults.
  Hardware GetHardware() override { return {.processorCount = 8, .headsetModel = "Visor"}; }
  Battery GetBattery() override { return {0.5f, "Charging"}; }
};

}  // namespace tolm

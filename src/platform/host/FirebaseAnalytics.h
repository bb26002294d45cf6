#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tolm {

/// The Firebase Analytics SDK. It collects nothing until collection is switched on.
class FirebaseAnalytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
  };

  virtual ~FirebaseAnalytics() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace tolm

#pragma once

#include <string>
#include <variant>

#include "platform/engine/core/OrderedMap.h"

namespace tolm {

/// The Mixpanel SDK. Until it is started, and once tracking is off, its operations do nothing.
class Mixpanel {
 public:
  enum class LogLevel { LL_TRACE, LL_DEBUG, LL_INFO, LL_WARNING, LL_ERROR, LL_NONE };
  using Value = std::variant<std::string, int, bool, float, double>;
  using Properties = OrderedMap<Value>;

  virtual ~Mixpanel() = default;

  // Read by `Start`.
  std::string token;
  std::string debugToken;
  bool trackInEditor = false;
  LogLevel minLogLevel = LogLevel::LL_WARNING;
  int flushInterval = 60;

  bool tracking_enabled = true;

  virtual void Start() = 0;
  /// Attaches a property to every later event.
  virtual void Register(const std::string& name, Value value) = 0;
  virtual void Unregister(const std::string& name) = 0;
  virtual void Identify(const std::string& distinctId) = 0;
  virtual void Track(const std::string& event, const Properties& properties) = 0;
  /// The next tracked event of this name will carry the time since now.
  virtual void StartTimedEvent(const std::string& event) = 0;
  virtual void FlushQueue() = 0;
};

}  // namespace tolm

#pragma once

#include <atomic>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

namespace tolm {

/// Writes "tag : part : part" to the log, from any thread.
class LogUtil {
 public:
  using Parts = std::initializer_list<std::string_view>;

  static constexpr std::string_view sTAG = "LogUtil";
  static inline std::atomic<bool> logEnabled = true;

  explicit LogUtil(std::string tag) : TAG(std::move(tag)) {}

  /// A logger tagged with the name of the object's class.
  template <class T>
  static LogUtil CreateLogUtil(const T& object) {
    return LogUtil(TypeName(typeid(object)));
  }

  void d(Parts parts = {}) const { Write(Log::Level::Info, TAG, parts); }
  void w(Parts parts = {}) const { Write(Log::Level::Warning, TAG, parts); }
  void e(Parts parts = {}) const { Write(Log::Level::Error, TAG, parts); }
  void e(const std::exception& cause, Parts parts = {}) const {
    Write(Log::Level::Error, TAG, parts, &cause);
  }

  static void log(std::string_view text) { Write(Log::Level::Info, sTAG, {text}); }
  static void logW(std::string_view text) { Write(Log::Level::Warning, sTAG, {text}); }
  static void logE(std::string_view text) { Write(Log::Level::Error, sTAG, {text}); }
  static void logW(std::string_view text, const std::exception& cause) {
    Write(Log::Level::Warning, sTAG, {text}, &cause);
  }
  static void logE(std::string_view text, const std::exception& cause) {
    Write(Log::Level::Error, sTAG, {text}, &cause);
  }

 private:
  static void Write(Log::Level level, std::string_view tag, Parts parts,
                    const std::exception* cause = nullptr);

  std::string TAG;
};

}  // namespace tolm

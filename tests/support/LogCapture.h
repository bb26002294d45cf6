#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace tolm {

/// Keeps the log's lines while it lives, and still prints warnings and errors.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture() { Log::SetSink({}); }

  std::vector<std::string> Lines() const;
  /// How many lines contain `text`.
  int Count(std::string_view text) const;

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace tolm

#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

/// The arguments of a program. No shell ever sees them.
class Arguments {
 public:
  /// Adds each word as an argument.
  Arguments& Words(std::string_view words);
  /// Adds one argument, whatever it holds.
  Arguments& One(std::string argument);

  const std::vector<std::string>& All() const { return all; }

 private:
  std::vector<std::string> all;
};

/// One run of the `ffmpeg` program, which prints nothing but its errors. Failures are thrown.
class FfmpegRun {
 public:
  explicit FfmpegRun(const Arguments& arguments);
  FfmpegRun(const FfmpegRun&) = delete;
  ~FfmpegRun() { Wait(); }

  /// To its standard input.
  void Write(std::span<const std::uint8_t> bytes);
  void Finish();
  /// The most memory that it held, after `Finish`.
  long PeakKilobytes() const { return usage.ru_maxrss; }

 private:
  bool Wait();

  pid_t process = 0;
  int input = -1;
  rusage usage{};
};

}  // namespace tolm

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolm {

/// A program started by a test, with pipes to its input and output. It is killed if it outlives
/// this object.
class ChildProcess {
 public:
  /// `environment` holds "NAME=value" entries that replace the test's own. What the program writes
  /// to its error stream goes to `errorFile`.
  ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& errorFile,
               const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// One of the project's programs, which lie beside the test's.
  static std::string Program(const std::string& name);

  void Write(const std::string& text) const;
  /// Empty once the program has closed its output.
  std::optional<std::string> ReadLine() const;

  /// Closes the input and waits. Answers the exit code, or 128 plus the signal that ended it.
  int Finish();

  pid_t Id() const { return id; }
  /// The most memory that it held, once it has finished.
  double PeakMebibytes() const { return peakMebibytes; }

 private:
  pid_t id = 0;
  int input = -1;
  int output = -1;
  std::optional<int> exitCode;
  double peakMebibytes = 0;
};

}  // namespace tolm

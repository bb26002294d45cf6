#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tolm {

/// The one report file of a run whose tests each ran in a child, as googletest would write it for
/// a run in one process: the children write a report each, and this puts them together.
class TestReport {
 public:
  enum class Format { Xml, Json };
  using Time = std::chrono::system_clock::time_point;

  /// For the value of `--gtest_output`; empty when it asks for no file. Throws for a format that
  /// googletest does not know.
  static std::optional<TestReport> Asked(const std::string& output, const std::string& program);

  /// The flag that has a child write its own report to `file`.
  std::string ChildFlag(const std::filesystem::path& file) const;

  /// Takes every test from a child's report; false when it left none.
  bool AddFrom(const std::filesystem::path& file);
  /// A test that left no report, since its child died or never ran it.
  void AddFailure(const testing::TestInfo& test, Time start, std::chrono::milliseconds took,
                  const std::string& why);
  /// A test that a run stopping at its first failure never started; googletest lists it as
  /// skipped.
  void AddSkipped(const testing::TestInfo& test, Time when);

  /// Writes every test that googletest reports, in its order. Answers false and says why on
  /// stderr when the file cannot be written.
  bool Write(const testing::UnitTest& tests, Time start, std::chrono::milliseconds took) const;

 private:
  struct Case {
    std::string text;  ///< The element, as the child wrote it.
    bool failed = false;
    bool skipped = false;
    bool notRun = false;
    double seconds = 0;
    std::string timestamp;
  };
  struct Totals;

  TestReport(Format format, std::filesystem::path file) : format(format), file(std::move(file)) {}

  /// An entry written here for a test whose child gave none, failed or skipped, with `message` as
  /// the part that says why.
  void AddOwn(const testing::TestInfo& test, Time start, double seconds, bool failed,
              const std::string& message);
  std::string XmlOf(const testing::UnitTest& tests, Time start, double seconds) const;
  std::string JsonOf(const testing::UnitTest& tests, Time start, double seconds) const;
  const Case* Find(const testing::TestInfo& test) const;

  Format format;
  std::filesystem::path file;
  std::map<std::pair<std::string, std::string>, Case> cases;  ///< By suite and name.
};

}  // namespace tolm

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

using Lines = std::vector<testing::Matcher<std::string>>;

struct Outcome {
  int exitCode = 0;
  std::vector<std::string> lines;
};

/// Runs the stand-in program, whose tests pass only each in a process of its own.
Outcome RunSharedStatic(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment = {}) {
  const TempFolder folder;
  std::vector<std::string> command{ChildProcess::Program("shared_static_tests")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess program(command, folder / "errors.txt", environment);
  Outcome run;
  while (const auto line = program.ReadLine()) run.lines.push_back(*line);
  run.exitCode = program.Finish();
  return run;
}

TEST(TestMain, RunsEachOfSeveralTestsInAProcessOfItsOwn) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"--gtest_filter=SharedStatic.*"}}) {
    const Outcome run = RunSharedStatic(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.lines, IsSupersetOf(Lines{HasSubstr("[       OK ] SharedStatic.First ("),
                                              HasSubstr("[       OK ] SharedStatic.Second ("),
                                              HasSubstr("[  SKIPPED ] SharedStatic.Skips ("),
                                              "[  PASSED  ] 3 tests."}));
  }
}

TEST(TestMain, ShowsAFailedTestsOutputAndFailsTheRun) {
  const Outcome run =
      RunSharedStatic({"--gtest_also_run_disabled_tests", "--gtest_filter=*Fails:*Cr*"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.lines,
              IsSupersetOf(Lines{HasSubstr("failed as asked"),
                                 HasSubstr("[  FAILED  ] SharedStatic.DISABLED_Fails (exit "
                                           "code 1, "),
                                 HasSubstr("[  FAILED  ] SharedStatic.DISABLED_Crashes "
                                           "(Aborted, "),
                                 "[  FAILED  ] 2 tests, listed below:"}));
}

TEST(TestMain, RunsOneTestAndListsTestsAsGoogletestDoes) {
  const Outcome one = RunSharedStatic({"--gtest_filter=SharedStatic.Second"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_THAT(one.lines, AllOf(Contains("[ RUN      ] SharedStatic.Second"),
                               Not(Contains(HasSubstr("a process of its own")))));

  const Outcome list = RunSharedStatic({"--gtest_list_tests"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_THAT(list.lines,
              testing::ElementsAre("SharedStatic.", "  First", "  Second", "  DISABLED_Fails",
                                   "  DISABLED_Crashes", "  Skips"));
}

TEST(TestMain, EachShardRunsItsOwnTestsWhole) {
  // Of the three tests, the first shard has two, which it hands to children, and the second one.
  const Outcome first = RunSharedStatic({}, {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=0"});
  const Outcome second = RunSharedStatic({}, {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1"});
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_THAT(first.lines, IsSupersetOf(Lines{HasSubstr("[       OK ] SharedStatic.First ("),
                                              HasSubstr("[  SKIPPED ] SharedStatic.Skips (")}));
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_THAT(second.lines, Contains(HasSubstr("[       OK ] SharedStatic.Second (")));
}

}  // namespace
}  // namespace tolm

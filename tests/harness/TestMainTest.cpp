/*
 * Runs a small test program as a child process and checks what its main function makes of
 * googletest's options: one process for each of several tests, shards, repeats, reports and
 * stopping at the first failure. `RunSharedStatic` starts the program and gathers its output lines
 * and exit code, which the tests match. Where a report is asked for, it is read back from a
 * temporary folder once the program has ended.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sched.h>

#include <fstream>
#include <regex>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

using Lines = std::vector<testing::Matcher<std::string>>;

struct Outcome {
  int exitCode = 0;
  std::vector<std::string> lines;
};

/// Runs the stand-in program, whose tests pass only each in a process of its own, after the words
/// of `before`.
Outcome RunSharedStatic(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment = {},
                        std::vector<std::string> before = {}) {
  const TempFolder folder;
  // The words of `before` come first, so that a command such as `taskset -c 0` is what gets
  // started and runs the test program in turn.
  std::vector<std::string> command = std::move(before);
  command.push_back(ChildProcess::Program("shared_static_tests"));
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess program(command, folder / "errors.txt", environment);
  Outcome run;
  while (const auto line = program.ReadLine()) run.lines.push_back(*line);
  // The output is read to its end before the exit code is asked for, so `lines` is complete
  // whatever the outcome.
  run.exitCode = program.Finish();
  return run;
}

TEST(TestMain, RunsEachOfSeveralTestsInAProcessOfItsOwn) {
  // No filter and a filter that matches several tests must behave alike.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"--gtest_filter=SharedStatic.*"}}) {
    const Outcome run = RunSharedStatic(arguments);
    EXPECT_EQ(run.exitCode, 0);
    // A superset, because other lines are printed too and children may finish in any order. The
    // skipped test counts among the 3 passed and leaves the exit code at 0.
    EXPECT_THAT(run.lines, IsSupersetOf(Lines{HasSubstr("[       OK ] SharedStatic.First ("),
                                              HasSubstr("[       OK ] SharedStatic.Second ("),
                                              HasSubstr("[  SKIPPED ] SharedStatic.Skips ("),
                                              "[  PASSED  ] 3 tests."}));
  }
}

TEST(TestMain, ShowsAFailedTestsOutputAndFailsTheRun) {
  // The two failures end differently, one by exit code 1 and one by a signal, and the summary line
  // must tell which.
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
  // A single test needs no child, so googletest's own `RUN` line appears and the notice about
  // processes does not.
  const Outcome one = RunSharedStatic({"--gtest_filter=SharedStatic.Second"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_THAT(one.lines, AllOf(Contains("[ RUN      ] SharedStatic.Second"),
                               Not(Contains(HasSubstr("a process of its own")))));

  // Listing runs nothing, and it names disabled tests as well.
  const Outcome list = RunSharedStatic({"--gtest_list_tests"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_THAT(list.lines,
              testing::ElementsAre("SharedStatic.", "  First", "  Second", "  DISABLED_Fails",
                                   "  DISABLED_Crashes", "  Skips"));
}

TEST(TestMain, EachShardRunsItsOwnTestsWhole) {
  // Of the three tests, the first shard has two, which it hands to children, and the second one.
  const Outcome first = RunSharedStatic({}, {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=0"});
  // Tests are dealt out by index modulo 2: First (0) and Skips (2) go to shard 0, Second (1) to
  // shard 1.
  const Outcome second = RunSharedStatic({}, {"GTEST_TOTAL_SHARDS=2", "GTEST_SHARD_INDEX=1"});
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_THAT(first.lines, IsSupersetOf(Lines{HasSubstr("[       OK ] SharedStatic.First ("),
                                              HasSubstr("[  SKIPPED ] SharedStatic.Skips (")}));
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_THAT(second.lines, Contains(HasSubstr("[       OK ] SharedStatic.Second (")));
}

TEST(TestMain, RepeatsEachRoundInFreshChildren) {
  const Outcome run = RunSharedStatic({"--gtest_repeat=3", "--gtest_filter=*Second"});
  EXPECT_EQ(run.exitCode, 0);
  // Exactly one such line: a child that took over the repeat option would print it again and run
  // its test more than once a round.
  EXPECT_EQ(std::ranges::count(run.lines, "Repeating all tests (iteration 3) . . ."), 1);
  EXPECT_EQ(std::ranges::count_if(run.lines,
                                  [](const std::string& line) {
                                    // Only the start is compared, since the time taken follows the
                                    // bracket.
                                    return line.starts_with("[       OK ] SharedStatic.Second (");
                                  }),
            3)
      << "a test repeated in one process would find the static it counts already raised";
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as empty, so a missing report fails in the checks on its
  // content.
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The values of one attribute in every element of that name, in order.
std::vector<std::string> Attributes(const std::string& xml, const std::string& element,
                                    const std::string& attribute) {
  // The `\s` keeps `testsuite` from matching `testsuites`, the `\b` keeps `name` from matching
  // inside `classname`, and `[^>]` stays within the tag. An element without the attribute adds no
  // value, so the list can be shorter than the number of elements.
  const std::regex pattern("<" + element + "\\s[^>]*?\\b" + attribute + "=\"([^\"]*)\"");
  std::vector<std::string> values;
  for (std::sregex_iterator at(xml.begin(), xml.end(), pattern), end; at != end; ++at)
    values.push_back((*at)[1]);
  return values;
}

TEST(TestMain, WritesOneReportOfEveryChildsResult) {
  const TempFolder folder;
  const Outcome xmlRun = RunSharedStatic(
      {"--gtest_repeat=2", "--gtest_output=xml:" + (folder / "report.xml").string()});
  EXPECT_EQ(xmlRun.exitCode, 0);
  const std::string xml = ReadFile(folder / "report.xml");
  // Two rounds still give one report of 5 tests, not 10: the three that run and the two disabled
  // ones.
  EXPECT_THAT(Attributes(xml, "testsuites", "tests"), ElementsAre("5"));
  EXPECT_THAT(Attributes(xml, "testsuites", "disabled"), ElementsAre("2"));
  EXPECT_THAT(Attributes(xml, "testsuite", "skipped"), ElementsAre("1"));
  // The names stand in the order of their definition, whichever child ends first.
  EXPECT_THAT(Attributes(xml, "testcase", "name"),
              ElementsAre("First", "Second", "DISABLED_Fails", "DISABLED_Crashes", "Skips"));
  EXPECT_THAT(Attributes(xml, "testcase", "result"),
              ElementsAre("completed", "completed", "suppressed", "suppressed", "skipped"));

  // A folder gets a file named after the program, as googletest names it.
  const Outcome jsonRun =
      RunSharedStatic({"--gtest_also_run_disabled_tests", "--gtest_filter=*Fails:*Crashes:*First",
                       "--gtest_output=json:" + folder.Path().string() + "/"});
  EXPECT_EQ(jsonRun.exitCode, 1);
  const auto json = nlohmann::json::parse(ReadFile(folder / "shared_static_tests.json"));
  EXPECT_EQ(json["tests"], 3);
  EXPECT_EQ(json["failures"], 2);
  // The map sorts by name, which fixes the order that `ElementsAre` expects below. A test without
  // failures gets an empty text.
  std::map<std::string, std::string> failures;
  for (const auto& test : json["testsuites"][0]["testsuite"]) {
    failures[test["name"]] = test.contains("failures") ? test["failures"][0]["failure"] : "";
  }
  EXPECT_THAT(failures, ElementsAre(testing::Pair("DISABLED_Crashes", HasSubstr("Aborted")),
                                    testing::Pair("DISABLED_Fails", HasSubstr("failed as asked")),
                                    testing::Pair("First", "")));
}

TEST(TestMain, ReportsTheTestsThatAFailureLeftUnstartedAsSkipped) {
  // On one core the children run one at a time, so the failure comes before the crash starts.
  cpu_set_t cores;
  ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
  // Takes the first core that this process may use, because core 0 can be outside the allowed set,
  // as in a container, and `taskset` would then fail.
  int core = 0;
  while (!CPU_ISSET(core, &cores)) ++core;
  const TempFolder folder;
  const Outcome run = RunSharedStatic(
      {"--gtest_also_run_disabled_tests", "--gtest_fail_fast", "--gtest_filter=*Fails:*Crashes",
       "--gtest_output=xml:" + (folder / "report.xml").string()},
      {}, {"taskset", "-c", std::to_string(core)});
  EXPECT_EQ(run.exitCode, 1);
  // One core and fail-fast together make this count certain: Fails ends the run while Crashes is
  // still waiting.
  EXPECT_THAT(run.lines, Contains("[  SKIPPED ] 1 test, not started after the first failure."));
  const std::string xml = ReadFile(folder / "report.xml");
  // The test that never started keeps its place in the report, with the result "skipped", so a
  // reader sees that it was chosen but not run.
  EXPECT_THAT(Attributes(xml, "testcase", "name"),
              ElementsAre("DISABLED_Fails", "DISABLED_Crashes"));
  EXPECT_THAT(Attributes(xml, "testcase", "result"), ElementsAre("completed", "skipped"));
  EXPECT_THAT(Attributes(xml, "testsuite", "skipped"), ElementsAre("1"));
}

}  // namespace
}  // namespace tolm

// The main of every test program. The subsystems keep state in statics, so two tests in one
// process can spoil each other. When more than one test is selected, or a test is to be repeated,
// each run of a test is a child process of this program, as CTest runs them; a single test runs
// here, as googletest would run it. A report file asked for holds every child's result.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/TestReport.h"

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

/// Flags that a child must not take from us: it gets its own filter and report file, since
/// reports written by many children to one file would overwrite each other, and it runs its test
/// once, since a repeat in the same process would find the statics as the last run left them.
bool IsOursAlone(std::string flag) {
  flag.erase(0, flag.find_first_not_of("-/"));
  std::ranges::replace(flag, '-', '_');
  return flag.starts_with("gtest_filter") || flag.starts_with("gtest_output") ||
         flag.starts_with("gtest_brief") || flag.starts_with("gtest_repeat");
}

bool IsOursAloneInEnvironment(std::string_view entry) {
  for (const char* name : {"GTEST_FILTER=", "GTEST_OUTPUT=", "GTEST_REPEAT=", "GTEST_TOTAL_SHARDS=",
                           "GTEST_SHARD_INDEX=", "GTEST_SHARD_STATUS_FILE="}) {
    if (entry.starts_with(name)) return true;
  }
  return false;
}

/// The cores that this process may use, so that `taskset` limits the children too.
int Cores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
  return std::max(1, CPU_COUNT(&cores));
}

std::string ReadAll(int file) {
  std::string text;
  char buffer[65536];
  lseek(file, 0, SEEK_SET);
  for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

std::string Plural(std::size_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

/// Takes over the run when it begins, once googletest has chosen the tests.
class OneProcessEach : public testing::EmptyTestEventListener {
 public:
  explicit OneProcessEach(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

  void OnTestProgramStart(const testing::UnitTest& tests) override {
    // Even one test is repeated in children: a second run in the same process would find the
    // statics as the first left them.
    if (tests.test_to_run_count() <= 1 && GTEST_FLAG_GET(repeat) == 1) return;
    std::exit(RunEachAlone(tests));
  }

 private:
  using Tests = std::vector<const testing::TestInfo*>;

  struct Child {
    const testing::TestInfo* test = nullptr;
    pid_t id = 0;
    int output = -1;
    Clock::time_point start;
    TestReport::Time startedAt;
    std::filesystem::path report;
  };

  static std::string NameOf(const testing::TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
  }

  /// The tests to run, and those that the report lists as not run, such as disabled ones.
  static std::pair<Tests, Tests> Selected(const testing::UnitTest& tests) {
    Tests chosen, notRun;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tests.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        if (test.should_run()) {
          chosen.push_back(&test);
        } else if (test.is_reportable()) {
          notRun.push_back(&test);
        }
      }
    }
    return {chosen, notRun};
  }

  int RunEachAlone(const testing::UnitTest& tests) {
    auto [chosen, notRun] = Selected(tests);
    report = TestReport::Asked(GTEST_FLAG_GET(output), arguments.front());
    const int repeat = GTEST_FLAG_GET(repeat);
    auto seed = static_cast<std::uint32_t>(tests.random_seed());
    bool allPassed = true;
    for (int round = 1; repeat < 0 || round <= repeat; ++round) {
      if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", round);
      if (GTEST_FLAG_GET(shuffle)) {
        std::printf("Note: Randomizing tests' orders with a seed of %u .\n", seed);
        std::shuffle(chosen.begin(), chosen.end(), std::mt19937(seed));
        seed = seed % kMaxRandomSeed + 1;  // As googletest moves on between rounds.
      }
      const TempFolder folder;
      const auto startedAt = std::chrono::system_clock::now();
      const Clock::time_point start = Clock::now();
      const bool passed = RunRound(chosen, folder);
      if (report) {
        if (!notRun.empty()) ListNotRun(notRun, folder);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (!report->Write(tests, startedAt, took)) allPassed = false;
      }
      allPassed = allPassed && passed;
      if (!passed && GTEST_FLAG_GET(fail_fast)) break;
    }
    return allPassed ? 0 : 1;
  }

  /// Runs every test once. Answers whether all passed.
  bool RunRound(const Tests& chosen, const TempFolder& folder) {
    // One at a time would be easier to follow, but each child's output is held back and printed
    // whole when it ends, so running them side by side costs no clarity.
    const int slots = std::max(1, std::min<int>(Cores(), static_cast<int>(chosen.size())));
    std::printf("[==========] Running %s, each in a process of its own, %d at a time.\n",
                Plural(chosen.size(), "test").c_str(), slots);
    std::fflush(stdout);

    const Clock::time_point start = Clock::now();
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    std::size_t next = 0;
    while (next < chosen.size() || !running.empty()) {
      // After a failure, a run that is to stop at the first one starts no more.
      const bool starting = failed.empty() || !GTEST_FLAG_GET(fail_fast);
      while (starting && next < chosen.size() && static_cast<int>(running.size()) < slots) {
        const std::size_t index = next++;
        Child child = Spawn(*chosen[index], folder / (std::to_string(index) + ".report"));
        running.emplace(child.id, std::move(child));
      }
      if (running.empty()) break;
      int status = 0;
      const pid_t ended = waitpid(-1, &status, 0);
      if (ended < 0) break;
      const auto found = running.find(ended);
      if (found == running.end()) continue;
      if (!Conclude(found->second, status)) failed.push_back(NameOf(*found->second.test));
      running.erase(found);
    }

    const std::size_t ran = next;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    std::printf("[==========] %s ran. (%lld ms total)\n", Plural(ran, "test").c_str(),
                static_cast<long long>(took.count()));
    std::printf("[  PASSED  ] %s.\n", Plural(ran - failed.size(), "test").c_str());
    if (ran < chosen.size()) {
      std::printf("[  SKIPPED ] %s, not started after the first failure.\n",
                  Plural(chosen.size() - ran, "test").c_str());
      const auto now = std::chrono::system_clock::now();
      for (std::size_t index = ran; report && index < chosen.size(); ++index)
        report->AddSkipped(*chosen[index], now);
    }
    if (!failed.empty()) {
      std::printf("[  FAILED  ] %s, listed below:\n", Plural(failed.size(), "test").c_str());
      for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    }
    std::fflush(stdout);
    return failed.empty();
  }

  /// Has one child write the entries of the tests that were chosen but not run, as googletest
  /// words them; that child runs none of them.
  void ListNotRun(const Tests& notRun, const TempFolder& folder) {
    std::string filter = "--gtest_filter=";
    for (const testing::TestInfo* test : notRun) filter += NameOf(*test) + ":";
    const std::filesystem::path file = folder / "not-run.report";
    std::vector<std::string> words{arguments.front(), filter, report->ChildFlag(file)};
    const pid_t id = Start(words, -1);
    int status = 0;
    waitpid(id, &status, 0);
    report->AddFrom(file);
  }

  /// Starts this program again for the one test, its output going to a file in memory.
  Child Spawn(const testing::TestInfo& test, const std::filesystem::path& reportFile) {
    std::vector<std::string> words{arguments.front(), "--gtest_filter=" + NameOf(test)};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (!IsOursAlone(arguments[i])) words.push_back(arguments[i]);
    }
    if (report) words.push_back(report->ChildFlag(reportFile));
    // Last, since the last of a flag counts: its result line shows that the test did run.
    words.emplace_back("--gtest_brief=0");
    Child child{&test,
                0,
                memfd_create("test output", MFD_CLOEXEC),
                Clock::now(),
                std::chrono::system_clock::now(),
                reportFile};
    child.id = Start(words, child.output);
    return child;
  }

  /// Starts this program with `words`, in an environment that leaves the choices to them. Its
  /// output goes to `output`, or nowhere when that is -1.
  static pid_t Start(std::vector<std::string> words, int output) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
      if (!IsOursAloneInEnvironment(*entry)) environment.push_back(*entry);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
      posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
      posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t id = 0;
    const int error =
        posix_spawn(&id, "/proc/self/exe", &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      std::fprintf(stderr, "cannot start %s again: %s\n", words.front().c_str(),
                   std::strerror(error));
      std::exit(1);
    }
    return id;
  }

  /// Prints the test's line, and its whole output when it failed. Answers whether it passed.
  bool Conclude(const Child& child, int status) {
    const std::string output = ReadAll(child.output);
    close(child.output);
    const std::string test = NameOf(*child.test);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start);
    const auto said = [&](const char* result) {
      return output.find(std::string(result) + test) != std::string::npos;
    };
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool skipped = said("[  SKIPPED ] ");
    // A child that found no test to run also exits with 0.
    const bool passed = exited && (skipped || said("[       OK ] "));
    const std::string how = exited              ? std::string("it did not run")
                            : WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                                : std::string(strsignal(WTERMSIG(status)));
    if (passed) {
      if (!GTEST_FLAG_GET(brief)) {
        std::printf("[ %s ] %s (%lld ms)\n", skipped ? " SKIPPED" : "      OK", test.c_str(),
                    static_cast<long long>(took.count()));
      }
    } else {
      std::fwrite(output.data(), 1, output.size(), stdout);
      std::printf("[  FAILED  ] %s (%s, %lld ms)\n", test.c_str(), how.c_str(),
                  static_cast<long long>(took.count()));
    }
    std::fflush(stdout);
    if (report) {
      // A child that died wrote no report, and one that ran nothing has no result to give.
      const bool reported =
          WIFEXITED(status) && (passed || !exited) && report->AddFrom(child.report);
      if (!reported) report->AddFailure(*child.test, child.startedAt, took, how + "\n" + output);
    }
    return passed;
  }

  /// googletest's bound on its seeds.
  static constexpr std::uint32_t kMaxRandomSeed = 99999;

  std::vector<std::string> arguments;
  std::optional<TestReport> report;
};

}  // namespace
}  // namespace tolm

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      new tolm::OneProcessEach(std::move(arguments)));
  return RUN_ALL_TESTS();
}

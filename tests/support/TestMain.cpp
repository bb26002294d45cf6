// The main of every test program. The subsystems keep state in statics, so two tests in one
// process can spoil each other. When more than one test is selected, each runs in a child process
// of this program, as CTest runs them; a single test runs here, as googletest would run it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tolm {
namespace {

using Clock = std::chrono::steady_clock;

/// Flags that a child must not take from us: it gets its own filter, and reports written by many
/// children to one file would overwrite each other.
bool IsOursAlone(std::string flag) {
  flag.erase(0, flag.find_first_not_of("-/"));
  std::ranges::replace(flag, '-', '_');
  return flag.starts_with("gtest_filter") || flag.starts_with("gtest_output") ||
         flag.starts_with("gtest_brief");
}

bool IsOursAloneInEnvironment(std::string_view entry) {
  for (const char* name : {"GTEST_FILTER=", "GTEST_OUTPUT=", "GTEST_TOTAL_SHARDS=",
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
    if (tests.test_to_run_count() <= 1) return;
    std::exit(RunEachAlone(Selected(tests)));
  }

 private:
  struct Child {
    std::string test;
    pid_t id = 0;
    int output = -1;
    Clock::time_point start;
  };

  static std::vector<std::string> Selected(const testing::UnitTest& tests) {
    std::vector<std::string> names;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tests.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
      }
    }
    return names;
  }

  int RunEachAlone(const std::vector<std::string>& names) {
    // One at a time would be easier to follow, but each child's output is held back and printed
    // whole when it ends, so running them side by side costs no clarity.
    const int slots = std::min<int>(Cores(), static_cast<int>(names.size()));
    std::printf("[==========] Running %s, each in a process of its own, %d at a time.\n",
                Plural(names.size(), "test").c_str(), slots);
    std::fflush(stdout);

    const Clock::time_point start = Clock::now();
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    std::size_t next = 0;
    while (next < names.size() || !running.empty()) {
      while (next < names.size() && static_cast<int>(running.size()) < slots) {
        Child child = Spawn(names[next++]);
        running.emplace(child.id, std::move(child));
      }
      int status = 0;
      const pid_t ended = waitpid(-1, &status, 0);
      if (ended < 0) break;
      const auto found = running.find(ended);
      if (found == running.end()) continue;
      if (!Conclude(found->second, status)) failed.push_back(found->second.test);
      running.erase(found);
    }

    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    std::printf("[==========] %s ran. (%lld ms total)\n", Plural(names.size(), "test").c_str(),
                static_cast<long long>(took.count()));
    std::printf("[  PASSED  ] %s.\n", Plural(names.size() - failed.size(), "test").c_str());
    if (!failed.empty()) {
      std::printf("[  FAILED  ] %s, listed below:\n", Plural(failed.size(), "test").c_str());
      for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    }
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
  }

  /// Starts this program again for the one test, its output going to a file in memory.
  Child Spawn(const std::string& test) {
    std::vector<std::string> words{arguments.front(), "--gtest_filter=" + test};
    for (std::size_t i = 1; i < arguments.size(); ++i) {
      if (!IsOursAlone(arguments[i])) words.push_back(arguments[i]);
    }
    // Last, since the last of a flag counts: its result line shows that the test did run.
    words.emplace_back("--gtest_brief=0");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
      if (!IsOursAloneInEnvironment(*entry)) environment.push_back(*entry);
    }
    environment.push_back(nullptr);

    Child child{test, 0, memfd_create("test output", MFD_CLOEXEC), Clock::now()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, child.output, STDERR_FILENO);
    const int error = posix_spawn(&child.id, "/proc/self/exe", &actions, nullptr, argv.data(),
                                  environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
      std::fprintf(stderr, "cannot start %s: %s\n", test.c_str(), std::strerror(error));
      std::exit(1);
    }
    return child;
  }

  /// Prints the test's line, and its whole output when it failed. Answers whether it passed.
  static bool Conclude(const Child& child, int status) {
    const std::string output = ReadAll(child.output);
    close(child.output);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start);
    const auto said = [&](const char* result) {
      return output.find(std::string(result) + child.test) != std::string::npos;
    };
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool skipped = said("[  SKIPPED ] ");
    // A child that found no test to run also exits with 0.
    const bool passed = exited && (skipped || said("[       OK ] "));
    if (passed) {
      if (!GTEST_FLAG_GET(brief)) {
        std::printf("[ %s ] %s (%lld ms)\n", skipped ? " SKIPPED" : "      OK", child.test.c_str(),
                    static_cast<long long>(took.count()));
      }
    } else {
      const std::string how = exited ? std::string("it did not run")
                              : WIFEXITED(status)
                                  ? "exit code " + std::to_string(WEXITSTATUS(status))
                                  : std::string(strsignal(WTERMSIG(status)));
      std::fwrite(output.data(), 1, output.size(), stdout);
      std::printf("[  FAILED  ] %s (%s, %lld ms)\n", child.test.c_str(), how.c_str(),
                  static_cast<long long>(took.count()));
    }
    std::fflush(stdout);
    return passed;
  }

  std::vector<std::string> arguments;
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

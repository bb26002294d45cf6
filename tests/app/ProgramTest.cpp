/*
 * Tests the program from the settings file to its exit. The settings are parsed within the test,
 * and mistakes are checked by the exception's whole message. Start-up, help and signals are tested
 * on real child processes, by exit code and output. The quit deadline ends the process it runs in,
 * so it is tried in a forked child that the parent watches.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "app/QuitDeadline.h"
#include "app/Settings.h"
#include "app/UsageError.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/io/Files.h"
#include "support/Journey.h"

namespace tolm {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;
using namespace std::string_literals;

TEST(SettingsFile, GivesEachValueToWhoeverNeedsIt) {
  const TempFolder folder;
  // The STAGING catalogue below is a relative path, which is resolved against the folder of the
  // settings file. A catalogue that cannot be read is an error, so the file has to exist before
  // the parse.
  folder.Write("films/catalogue.json", R"({"films": []})");
  const Settings settings = Settings::Parse(R"({
    "environments": {"RELEASE": {"catalogue": "https://a.example/c.json", "auth_host": "auth.example"},
                     "STAGING": {"catalogue": "films"}},
    "build": {"qa": true}, "country": "fr",
    "analytics": {"mixpanelToken": "t", "flushInterval": 5, "logLevel": "TRACE"}})",
                                            folder / "settings.json");
  // An address is kept as written, while "films" becomes a path in the settings file's folder.
  EXPECT_EQ(settings.catalogues.at(CMSInterface::RELEASE), "https://a.example/c.json");
  EXPECT_EQ(settings.catalogues.at(CMSInterface::STAGING), folder / "films");
  EXPECT_EQ(settings.telemetry.country, "fr");
  EXPECT_EQ(settings.deployment.environments.at(CMSInterface::RELEASE).authHost, "auth.example");
  EXPECT_TRUE(settings.build.CONTENT_QA);
  EXPECT_EQ(settings.analytics.logLevel, CreskLogLevel::TRACE);
  EXPECT_EQ(settings.telemetry.flushInterval, 5);
  // The Mixpanel token is the only key given, and it is enough to set this.
  EXPECT_TRUE(settings.telemetry.hasAnalyticsKey);
}

TEST(SettingsFile, AMistakeIsNamedWithItsLineAndWithoutItsValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"analytics\": {\n\n\"flushInterval\": \"secret\"}}",
       "line 3: \"flushInterval\" must be a number"},
      {"{\n\"contry\": \"FR\"}",
       "line 2: \"contry\" is not a setting; the settings here are analytics, bugsnag, build, "
       "ca_file, country, endpoints, environments, firebase, store_host"},
      {"{\"firebase\": {\"appId\": \"x\"}}",
       "line 1: \"appId\" is not a setting; the settings here are api_secret, app_id"},
      {"{\n\"build\": true}", "line 2: \"build\" must be an object in braces"},
      {"{\"ca_file\": \"missing.pem\"}", "line 1: \"ca_file\" must name a file that can be read"},
      {"{\n\"country\" \"secret\"}",
       "line 2: this is not valid JSON; look for a missing quote, comma or brace"},
      {"[]", "line 1: the settings must be one object in braces"},
      {"{\"build\": {\"qa\": true},\n\"country\": \"F\xc9\"}",
       "line 2: \"country\" is not UTF-8; save the file as UTF-8"},
      {"{\n\n\"co\xc9\": 1}", "line 3: the key \"co\uFFFD\" is not UTF-8; save the file as UTF-8"},
      {"{\"analytics\": {\n\"flushInterval\": 1e400}}",
       "line 2: \"analytics.flushInterval\" holds 1e400, a number too large for a double; write "
       "one between "
       "-1.7e308 and 1.7e308"},
      {"{\"analytics\": {\n\"flushInterval\": 91E+999.}}",
       "line 2: \"analytics.flushInterval\" holds 91E+999, a number too large for a double; write "
       "one between -1.7e308 and 1.7e308"},
      {"{\n\"country\": \"France\"}", "line 2: \"country\" must be two letters, such as \"FR\""},
      {"{\"country\": \"F1\"}", "line 1: \"country\" must be two letters, such as \"FR\""},
      {"{\"environments\": {\"STAGING\": {\n\"catalogue\": \"/nothing\"}}}",
       "line 2: \"catalogue\" cannot be read, since /nothing does not exist; give it an "
       "address, a catalogue.json or a folder that holds one"},
  };
  for (const auto& entry : cases) {
    // The whole message is compared, so one that also quoted the value "secret" would fail.
    EXPECT_THAT([&] { Settings::Parse(entry.first, "settings.json"); },
                ThrowsMessage<UsageError>(StrEq(std::string("settings.json, ") + entry.second)));
  }
  // Saved in the wide encoding, with and without a byte order mark: no quote is missing.
  for (const std::string& wide : {"\xFF\xFE{\0}\0"s, "{\0}\0"s}) {
    EXPECT_THAT([&] { Settings::Parse(wide, "settings.json"); },
                ThrowsMessage<UsageError>(
                    StrEq("settings.json, line 1: this is UTF-16, not UTF-8; save it as UTF-8")));
  }
}

TEST(Program, WhatCannotStartSaysWhyInOneLineWithItsExitCode) {
  // This one must be running, with its data folder in use, when the case that names the same
  // folder comes up. It is therefore finished only after the loop.
  Journey other;
  other.Start({});
  other.Do("");
  const TempFolder folder;
  const std::string data = folder / "data";
  std::filesystem::create_directory(folder / "pipe");
  // Opening a named pipe to read waits for a writer, and there is none here. The program has to
  // refuse it by its kind, or this case would hang.
  ASSERT_EQ(mkfifo((folder / "pipe/catalogue.json").c_str(), 0600), 0);
  // Mistakes in the options or settings end with 2, a display that cannot be had with 1. The
  // display is empty unless a case gives its own, as the last one does.
  const struct {
    std::vector<std::string> options;
    int exitCode;
    const char* remedy;
    const char* display = "DISPLAY=";
  } cases[] = {
      {{"--colour"}, 2, "see --help"},
      {{"--size", "12"}, 2, "like 1280x720"},
      {{"--catalogue", folder / "nothing"}, 2, "give --catalogue an address"},
      {{"--catalogue", folder / "pipe"}, 2, "is a named pipe, not a file; give --catalogue"},
      {{"--settings", folder.Write("s.json", "{")}, 2, "s.json, line 1"},
      {{"--settings",
        folder.Write("c.json", R"({"environments": {"RELEASE": {"catalogue": "nothing"}}})")},
       2,
       "nothing does not exist; give it an address"},
      {{"--data-dir", other.DataFolder()}, 2, "another Tolm is using"},
      {{"--data-dir", data}, 1, "there is no display"},
      {{"--data-dir", data}, 1, "the display DISPLAY=:98765 could not be opened", "DISPLAY=:98765"},
  };
  for (const auto& entry : cases) {
    std::vector<std::string> command{ChildProcess::Program("tolm")};
    command.insert(command.end(), entry.options.begin(), entry.options.end());
    // The emptied variables keep the program from finding the display of the desktop that runs the
    // tests. The configuration folder is moved so that the user's own settings play no part.
    ChildProcess tolm(
        command, folder / "errors",
        {entry.display, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_CONFIG_HOME=" + data});
    EXPECT_EQ(tolm.Finish(), entry.exitCode) << entry.remedy;
    // Read only after Finish, when the program has written all it will.
    const std::string errors = ReadFile(folder / "errors").value();
    EXPECT_THAT(errors, HasSubstr(entry.remedy));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }
  other.Finish();
}

TEST(Program, HelpNamesTheKeysThatDoSomethingAndNoOthers) {
  const TempFolder folder;
  ChildProcess tolm({ChildProcess::Program("tolm"), "--help"}, folder / "errors");
  std::string help;
  while (const auto line = tolm.ReadLine()) help += *line + '\n';
  EXPECT_EQ(tolm.Finish(), 0);
  // The line break and the two spaces tie a key to the start of its line in the list, so a mention
  // elsewhere in the text does not count.
  for (const char* key : {"\n  Space ", "\n  Esc", "\n  Home ", "\n  F2 ", "\n  P ", "left/right"})
    EXPECT_THAT(help, HasSubstr(key));
  // Up and Down swipe, but nothing in the menu or a film takes a swipe up or down.
  EXPECT_THAT(help, Not(HasSubstr("arrow keys")));
}

TEST(Program, ASignalEndsItInGoodOrderAndAWrongCommandDoesNot) {
  Journey journey;
  journey.Start({});
  journey.Do("");
  kill(journey.Process().Id(), SIGTERM);
  // No value means that the output ended, without another line after the signal.
  EXPECT_EQ(journey.Process().ReadLine(), std::nullopt);
  journey.Finish();

  journey.Start({});
  // The text never appears, so the wait fails, and the exception quotes the command that failed.
  // The program then ends by itself with 1.
  EXPECT_THAT([&] { journey.Do("wait text \"Nowhere\" 0.1"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("line: wait text \"Nowhere\"")));
  EXPECT_EQ(journey.Process().Finish(), 1);
}

/// Runs `quit` in a child with a thread that never returns, and answers how the child ended, and
/// what it wrote to its standard error.
std::pair<int, std::string> QuitBesideAStuckThread(const std::function<void()>& quit) {
  const TempFolder folder;
  const std::filesystem::path pipe = folder / "pipe";
  EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path errors = folder / "errors";
  const auto began = std::chrono::steady_clock::now();
  // The child plays the program that quits, and the parent only waits and reads the errors
  // afterwards.
  const pid_t child = fork();
  if (child == 0) {
    // The file is closed on exec, but the copy that dup2 makes is not, so standard error still
    // reaches the file after a restart.
    const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    dup2(errorFile, STDERR_FILENO);
    // Must come before quit() sends SIGTERM, which would otherwise kill the child by default.
    QuitDeadline::CatchQuitSignals();
    // Nobody ever writes to the pipe, so this never returns.
    std::thread stuck([&] { open(pipe.c_str(), O_RDONLY); });
    quit();
    // As the owner of a thread does on the way out.
    stuck.join();
    // Reached only if the stuck thread came back, and 3 is a status that neither caller accepts.
    // It also keeps the child from returning into the test runner.
    _exit(3);
  }

  int status = 0;
  // Only a guard against hanging: the deadline is shorter.
  while (waitpid(child, &status, WNOHANG) == 0) {
    // A child killed here did not exit normally, so WIFEXITED is false and the caller's check
    // fails instead of the test hanging.
    if (std::chrono::steady_clock::now() - began > std::chrono::seconds(5)) kill(child, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {status, ReadFile(errors).value_or("")};
}

TEST(Program, AThreadStuckInABlockingCallCannotHoldItAfterAQuitOrARestart) {
  const auto [status, errors] = QuitBesideAStuckThread([] {
    // The signal may be handled a little later, so the child waits for the quit to be noted before
    // it goes on to the join.
    kill(getpid(), SIGTERM);
    while (!Application::IsQuitting()) std::this_thread::yield();
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_THAT(errors, HasSubstr("a task was still busy 1.8 s after the quit"));

  // The restart becomes this test program, told to run no test, which ends with 0.
  static char program[] = "app_tests", noTest[] = "--gtest_filter=-*";
  // Static storage lets the lambda use the array without capturing it. The null pointer ends the
  // argument list, as exec calls require.
  static char* const restart[] = {program, noTest, nullptr};
  const auto [restarted, _] = QuitBesideAStuckThread([] { QuitDeadline::Start(4, restart); });
  // The 0 cannot come from the helper's own way out, which is 3.
  EXPECT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0) << restarted;
}

}  // namespace
}  // namespace tolm

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/Options.h"
#include "app/UsageError.h"
#include "support/TempFolder.h"

namespace tolm {
namespace {

const char* const kProgram[] = {"tolm"};

/// Started with no HOME, as service managers and `env -i` start programs, and with the settings'
/// folder in a place of the test's own.
void ForgetHome(const TempFolder& config) {
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CACHE_HOME");
  setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
}

TEST(Options, WithoutHomeTheFoldersAreInTheUsersHomeAsThePasswordDatabaseHasIt) {
  const TempFolder config;
  ForgetHome(config);
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::filesystem::path home = user->pw_dir;

  const auto options = Options::Parse(1, kProgram);
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->folders.data, home / ".local/share/tolm");
  EXPECT_EQ(options->folders.cache, home / ".cache/tolm");

  // A relative HOME would follow the current folder, as none at all did.
  setenv("HOME", "somewhere", 1);
  EXPECT_EQ(Options::Parse(1, kProgram)->folders.data, home / ".local/share/tolm");

  // Nor are the settings looked for in the current folder, where these would stop the start.
  unsetenv("XDG_CONFIG_HOME");
  const TempFolder current;
  current.Write(".config/tolm/settings.json", "{");
  ASSERT_EQ(chdir(current.Path().c_str()), 0);
  EXPECT_NO_THROW(Options::Parse(1, kProgram));
}

TEST(Options, WithNoHomeAnywhereItSaysSoAndStops) {
  // Only a user that the password database does not know has no home there, and only root can
  // become one.
  if (geteuid() != 0) GTEST_SKIP() << "becoming a user without a home needs root";
  const TempFolder config;
  ForgetHome(config);
  uid_t stranger = 60000;
  while (getpwuid(stranger)) ++stranger;
  EXPECT_EXIT(
      {
        if (setuid(stranger) != 0) std::_Exit(3);
        try {
          Options::Parse(1, kProgram);
        } catch (const UsageError& error) {
          std::fputs(error.what(), stderr);
          std::_Exit(2);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(2), "HOME is not set .* give --data-dir a folder");

  // A folder of its own needs no home.
  const char* const withData[] = {"tolm", "--data-dir", config.Path().c_str()};
  EXPECT_EXIT(
      {
        if (setuid(stranger) != 0) std::_Exit(3);
        std::_Exit(Options::Parse(3, withData)->folders.data == config.Path() ? 0 : 4);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tolm

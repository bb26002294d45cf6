#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/Application.h"
#include "platform/engine/io/Files.h"
#include "support/Journey.h"

namespace tolm {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs a program to its end, and answers its exit code and all that it printed.
std::pair<int, std::string> RunToEnd(const std::vector<std::string>& command,
                                     const TempFolder& folder) {
  ChildProcess process(command, folder / "errors");
  std::string printed;
  while (const auto line = process.ReadLine()) printed += *line + '\n';
  const int exitCode = process.Finish();
  return {exitCode, printed + ReadFile(folder / "errors").value_or("")};
}

TEST(Installing, GivesProgramsThatFindTheirOwnAssetsFromAnyFolder) {
  Journey installed;
  const std::filesystem::path prefix = installed.folder / "prefix";
  // The tests lie in the build folder's bin/. Like any install, this notes its files in that
  // folder.
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto [installCode, installLog] = RunToEnd(
      {"cmake", "--install", build, "--prefix", prefix, "--component", "tolm"}, installed.folder);
  ASSERT_EQ(installCode, 0) << installLog;

  const auto [validCode, complaints] = RunToEnd(
      {"desktop-file-validate", prefix / "share/applications/tolm.desktop"}, installed.folder);
  EXPECT_EQ(validCode, 0) << complaints;
  EXPECT_EQ(complaints, "");
  EXPECT_THAT(ReadFile(prefix / "share/icons/hicolor/scalable/apps/tolm.svg").value_or(""),
              HasSubstr("<svg"));

  // Away from the build folder, whose assets lie at ../share/tolm from many places.
  std::filesystem::current_path(installed.folder.Path());
  const auto [versionCode, version] =
      RunToEnd({prefix / "bin/tolm", "--version"}, installed.folder);
  EXPECT_EQ(versionCode, 0);
  EXPECT_EQ(version, "tolm " + ApplicationInfo{}.version + "\n");

  installed.program = prefix / "bin/tolm-drive";
  installed.Start(
      {"--catalogue", installed.folder.Write("films/catalogue.json", R"({"films": []})")});
  EXPECT_EQ(installed.Do("wait state HOME").state, "HOME");
  installed.Finish();
  EXPECT_THAT(installed.Log(), Not(HasSubstr("error")));

  std::filesystem::remove(prefix / "share/tolm/languages.json");
  installed.Start({});
  EXPECT_EQ(installed.Process().Finish(), 1);
  EXPECT_EQ(installed.Log(), "tolm-drive: the assets are missing from " +
                                 (prefix / "share/tolm").native() + "; install Tolm again\n");
}

}  // namespace
}  // namespace tolm

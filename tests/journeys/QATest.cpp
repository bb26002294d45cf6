/*
 * Checks the controls that depend on build flags, and the version check at startup. The first
 * fixture gives the app two environments whose films differ, so the tile on screen tells which
 * server it is using. The second puts a TLS server in the place of the version service, with a
 * script standing in for the browser, and judges the app by its dialogs, its log and the requests
 * received. Both write the settings before they start the app, because it reads them from there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "support/Journey.h"
#include "support/TestCatalogue.h"

namespace tolm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Takes the first text that parses as a number, so it is of use only on screens without other bare
// numbers.
std::optional<int> ShownFrameRate(const Report& report) {
  for (const std::string& text : report.texts) {
    if (const auto rate = ParseInt(text)) return rate;
  }
  return std::nullopt;
}

/// Two environments, each with a server and a film of its own.
class QAJourney : public testing::Test {
 protected:
  // `buildFlags` goes unchanged between the braces of "build", so it has to be empty or made of
  // JSON members such as "qa": true.
  void Start(const char* buildFlags) {
    TestCatalogue released, staged;
    released.Add(1);
    staged.Add(2);
    app.UseSettings(fmt::format(
        R"({{"build": {{{}}}, "environments": {{"RELEASE": {{"catalogue": "{}"}},
                                                "STAGING": {{"catalogue": "{}"}}}}}})",
        buildFlags, released.Publish(release), staged.Publish(staging)));
    app.Start({});
    // Film 1 exists only in RELEASE and film 2 only in STAGING, so this also confirms the
    // environment at the start.
    app.Do("wait state HOME\nwait tile 1");
  }

  // Presses one key for each letter, so `letters` may hold only characters that stand on a key as
  // they are.
  void Type(const char* field, std::string_view letters) {
    app.Do(fmt::format("click object {}\nwait state KEYBOARD", field));
    for (const char letter : letters) app.Do(fmt::format("click text \"{}\"", letter));
    app.Do("click text \"Enter\"\nwait state QA_MENU");
  }

  FileServer release, staging;
  // Declared after the servers and so destroyed before them.
  Journey app;
};

TEST_F(QAJourney, AnOrdinaryBuildHasNoneOfTheControls) {
  Start("");
  const Report home = app.Do("sleep 1");
  EXPECT_THAT(home.texts, AllOf(Not(Contains("QA")), Not(Contains("Staging"))));
  EXPECT_FALSE(ShownFrameRate(home));
  app.Finish();
}

TEST_F(QAJourney, TheMenusChoicesOutliveTheRestart) {
  Start(R"("qa": true)");
  // The flag alone must not show the rate, or finding it after the restart would prove nothing.
  EXPECT_FALSE(ShownFrameRate(app.Do("sleep 1")));
  app.Do(R"(click text "QA"
            wait state QA_MENU
            click text "Development"
            click object STAGING
            click text "Frame rate")");
  Type("partner", "pa");
  Type("watermark", "wm");
  Type("country", "fr");
  const Report restarted = app.Do(R"(click text "Apply and restart"
                                     wait tile 2
                                     wait state HOME)");
  EXPECT_THAT(restarted.tiles, ElementsAre(2));
  // Staging was not in use before the restart, so its first request already has to carry the typed
  // values.
  EXPECT_THAT(staging.Requests("/catalogue.json").front().target,
              AllOf(HasSubstr("partner=pa"), HasSubstr("watermark=wm"), HasSubstr("country=fr"),
                    HasSubstr("unlisted=true")));
  EXPECT_TRUE(ShownFrameRate(restarted));

  app.Do("click text \"QA\"\nwait state QA_MENU");
  app.Until([](const Report& r) {
    // `Value` only answers whether the texts match. An expectation would record a failure on the
    // first try, before the fields are filled.
    return testing::Value(r.texts, IsSupersetOf({"pa", "wm", "fr"}));
  });
  app.Do(R"(back
            click text "Release"
            wait tile 1)");
  app.Finish();
}

TEST_F(QAJourney, TenTapsSwitchStagingOnAndOneSwitchesItOff) {
  Start(R"("debug": true)");
  // Ten taps are needed to switch staging on, while the single click on the label below switches
  // it off.
  for (int tap = 0; tap < 10; ++tap) app.Do("click object staging-switch");
  app.Do(R"(wait tile 2
            wait state HOME
            click text "STAGING MODE*"
            wait tile 1
            wait gone "STAGING MODE*")");
  app.Finish();
}

constexpr const char* kCheckPath = "/v1/app_version_check";

/// The service is a server with a certificate of its own. This build's number is 2.
class VersionJourney : public testing::Test {
 protected:
  // Set against this build's 2, the pair picks the dialog: (1000, 1000) demands an update, (2,
  // 1000) offers one and (2, 2) shows nothing.
  void Answer(int required, int newest) {
    service.Put(kCheckPath,
                fmt::format(R"({{"data": {{"req_header": "Too old", "req_body": "You must.",
      "header": "Newer", "body": "You may.", "req_version_code": {}, "version_code": {}}}}})",
                            required, newest));
  }

  // With `trusted` false the app is not given the service's certificate, so it has no ground to
  // accept it.
  void Start(bool trusted = true) {
    TestCatalogue catalogue;
    catalogue.Add(1);
    app.UseSettings(fmt::format(R"({{"environments": {{"RELEASE": {{"auth_host": "{}"}}}},
      "build": {{"qa": true}}, "store_host": "store.example", "ca_file": "{}"}})",
                                ReplaceAll(service.Url(), "https://", ""),
                                trusted ? service.CertificateFile().native() : ""));
    // In place of a browser, which would leave the machine.
    const auto opener =
        app.folder.Write("bin/xdg-open", "#!/bin/sh\necho \"$@\" >>\"$HOME/opened\"\n");
    // Without the right to execute, the script could not be run in place of the real command.
    permissions(opener, std::filesystem::perms::owner_all);
    // The script's folder is the whole PATH, so a real xdg-open is not found. The script itself
    // gets by with a shell named by its full path and that shell's own echo.
    app.environment.push_back("PATH=" + opener.parent_path().native());
    // The films come from a folder on disk, which leaves the server to the version check.
    app.Start({"--verbose", "--catalogue", catalogue.Write(app.folder / "films")});
  }

  /// The menu still works once the log has told how the check ended.
  void ExpectNoDialogAfter(const char* line) {
    app.Until([&](const Report&) { return app.Log().find(line) != std::string::npos; });
    app.Do("wait state HOME\nclick tile 1\nwait state CONTENT_DETAIL");
    app.Finish();
  }

  FileServer service{FileServer::Tls::On};
  Journey app;
};

TEST_F(VersionJourney, AMandatoryUpdateCannotBeDismissed) {
  Answer(1000, 1000);
  Start();
  // The report is taken after both the button and the back key were used, so the title found in it
  // shows that neither closed the dialog.
  const Report after = app.Do(R"(wait text "You must."
                                 click text "Update"
                                 back
                                 sleep 1)");
  // The script runs as a process of its own and may write later than the click returns.
  app.Until(
      [this](const Report&) { return !ReadFile(app.folder / "opened").value_or("").empty(); });
  // The script appends, so a second opening would show up as another line here.
  EXPECT_EQ(ReadFile(app.folder / "opened"),
            "http://store.example/vr/store/apps/details?id=com.tarnwickhollow.tolmcardboard\n");
  EXPECT_THAT(after.texts, AllOf(Contains("Too old"), Not(Contains("Back to menu"))));
  EXPECT_EQ(service.Requests(kCheckPath).at(0).target,
            std::string(kCheckPath) + "?application_name=google-play");
  app.Finish();
}

TEST_F(VersionJourney, AnOptionalUpdateIsOfferedOnceAndQACanForceEither) {
  // The build meets the required 2 but is behind the newest 1000.
  Answer(2, 1000);
  Start();
  app.Do(R"(wait text "You may."
            click text "Back to menu"
            wait gone "You may."
            wait state HOME
            click text "QA"
            wait state QA_MENU)");
  // Dismissing the dialog and opening the QA menu must not have asked again.
  EXPECT_EQ(service.Requests(kCheckPath).size(), 1u);

  // The service still answers with an optional update, so the mandatory dialog can only come from
  // the QA button.
  app.Do(R"(click text "Optional update"
            click text "Back to menu"
            wait state HOME
            click text "QA"
            click text "Mandatory update"
            wait text "You must.")");
  app.Finish();
}

TEST_F(VersionJourney, AnEqualVersionShowsNothing) {
  // The comparison is strict: 2 is not higher than 2, and the log line waited for says so.
  Answer(2, 2);
  Start();
  ExpectNoDialogAfter("2 check if higher than 2");
}

TEST_F(VersionJourney, AnUntrustedServerIsNotBelieved) {
  // This answer would force the mandatory dialog if it were believed.
  Answer(1000, 1000);
  Start(false);
  ExpectNoDialogAfter("The version check failed");
  // The connection has to break off in the TLS handshake, before a request is sent.
  EXPECT_TRUE(service.Requests(kCheckPath).empty());
}

TEST_F(VersionJourney, AnErrorStatusShowsNothing) {
  Answer(1000, 1000);
  // The stored answer still demands an update, so the status alone must keep the dialog away.
  service.Inject(kCheckPath, {.status = 503});
  Start();
  ExpectNoDialogAfter("The version check failed");
}

TEST_F(VersionJourney, AGarbledAnswerShowsNothing) {
  // The request itself succeeds but its body is noise, which ends in a different log line from a
  // failed request.
  service.Put(kCheckPath, Noise(300, 1));
  Start();
  ExpectNoDialogAfter("The version check was given up");
}

}  // namespace
}  // namespace tolm

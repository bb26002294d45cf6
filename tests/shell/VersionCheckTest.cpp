/*
 * Checks when the app asks the version service, which host it asks, and which dialog the answer
 * brings. The fixture supplies the hosts, and tests set http.answer before going home, since
 * arriving there starts a check. Counting GET requests shows whether it asked; the active error
 * type, labels and opened pages show what came of it.
 */
#include "home/HomeSceneController.h"
#include "platform/host/Deployment.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/version/AppVersionChecker.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;

// Doubled braces are fmt's escapes for single ones, so only the two version codes are filled in.
std::string Answer(int required, int newest) {
  return fmt::format(R"({{"data": {{"req_header": "Too old", "req_body": "You must.",
    "header": "Newer", "body": "You may.", "req_version_code": {}, "version_code": {}}}}})",
                     required, newest);
}

class VersionCheckTest : public AppTest {
 protected:
  explicit VersionCheckTest(std::string version = "3.4.120") : AppTest({.version = version}) {
    catalogue.content.AddFilms(1);
    // Each environment pairs the host looked for in the catalogue's address with the host that is
    // asked about versions.
    deployment.environments = {{CMSInterface::DEVELOPMENT, {"dev.example", "auth.dev.example"}},
                               {CMSInterface::STAGING, {"stage.example", "auth.stage.example"}},
                               {CMSInterface::RELEASE, {"films.example", "auth.films.example"}}};
    deployment.storeHost = "store.example";
  }

  void ComeHomeAgain() {
    StateController::instance->reset();
    // The state has to leave HOME first, or the next wait could be met by the visit that is
    // ending.
    ASSERT_TRUE(RunUntil([] { return CurrentState() != State::HOME; }));
    ASSERT_TRUE(RunUntilState(State::HOME));
  }

  long Checks() const {
    return std::ranges::count(http.requests, HttpRequest::Method::Get, &HttpRequest::method);
  }

  Deployment& deployment = Provide<Deployment, Deployment>();
};

TEST_F(VersionCheckTest, TheCatalogueDecidesWhoIsAsked) {
  // The second address contains both the staging and development hosts, and development wins. The
  // third contains neither and falls back to RELEASE.
  const std::pair<const char*, const char*> cases[] = {
      {"https://stage.example/catalogue.json", "auth.stage.example"},
      {"https://stage.example/dev.example/catalogue.json", "auth.dev.example"},
      {"file:///films/catalogue.json", "auth.films.example"},
  };
  for (const auto& [address, host] : cases) {
    EXPECT_EQ(AppVersionChecker::CreateVersionCheckerEndpoint(address, "shop"),
              fmt::format("https://{}/v1/app_version_check?application_name=shop", host));
  }
}

TEST_F(VersionCheckTest, NobodyIsAskedUnlessTheEnvironmentNamesAHost) {
  deployment.environments.erase(CMSInterface::RELEASE);
  StartAtHome();
  EXPECT_EQ(Checks(), 0);
}

TEST_F(VersionCheckTest, ItAsksOnEachReturnHomeUntilAnAnswerIsHandled) {
  // Cut-off JSON, the first of four answers that cannot be used. Each leaves the check open, so
  // the next return home asks again.
  http.answer = {.status = 200, .body = "{\"data\": "};
  StartAtHome();
  for (const char* body : {R"({"success": true})", R"({"data": {"version_code": []}})", "[]"}) {
    http.answer.body = body;
    ComeHomeAgain();
  }
  EXPECT_EQ(Checks(), 4);

  // Empty data still counts as handled: the first return makes the fifth request and the second
  // makes none.
  http.answer.body = R"({"data": {}})";
  ComeHomeAgain();
  ComeHomeAgain();
  EXPECT_EQ(Checks(), 5);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::None);
}

TEST_F(VersionCheckTest, OnePressOpensOnePageHoweverManyDialogsCameBefore) {
  // Build 120 meets the required 120 but is behind 121, so the optional dialog comes first.
  http.answer.body = Answer(120, 121);
  StartAtHome();
  EXPECT_TRUE(RunUntil([] { return FindLabel("You may."); }));

  HomeSceneController::instance->Start(
      AppVersionChecker::TriggerMandatoryUpdate(*HomeSceneController::instance));
  EXPECT_TRUE(RunUntil([] { return FindLabel("You must."); }));
  ClickText("Update");
  RunSeconds(1);
  // Exactly one page: an answer left over from the optional dialog would open a second.
  EXPECT_THAT(activity.opened, ElementsAre("http://store.example/vr/store/apps/details"
                                           "?id=com.tarnwickhollow.tolmcardboard"));
}

TEST_F(VersionCheckTest, ACheckEndsWithTheComponentItRunsOn) {
  // The check made on reaching home fails, so it does not count as done and hasRan can still be
  // tested below.
  http.answer = {.error = "refused"};
  StartAtHome();
  struct Holder : Component {};
  // The keeper drives the routine while the runner is the component handed to it, so destroying
  // the runner leaves the routine's starter alive.
  Component& keeper = SceneObject::Create("Keeper").Add<Holder>();
  Component& runner = SceneObject::Create("Runner").Add<Holder>();
  // Would force an update on build 120 if it were handled, so the absence of a dialog means
  // something.
  http.answer = {.status = 200, .body = Answer(121, 121)};
  *http.holding = true;
  keeper.Start(AppVersionChecker::RunVersionCheck(runner));
  RunFrames();
  ASSERT_EQ(Checks(), 2);

  // As when the menu ends while the service has yet to answer.
  runner.Owner().DestroyNow();
  *http.holding = false;
  RunSeconds(1);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::None);
  EXPECT_FALSE(AppVersionChecker::hasRan);
}

class UnnumberedBuildTest : public VersionCheckTest,
                            public testing::WithParamInterface<const char*> {
 protected:
  UnnumberedBuildTest() : VersionCheckTest(GetParam()) {}
};

TEST_P(UnnumberedBuildTest, IsNeverOutdated) {
  http.answer.body = Answer(500, 500);
  StartAtHome();
  ComeHomeAgain();
  // Both arrivals ask, so an answer for a build without a usable number does not end the checking.
  EXPECT_EQ(Checks(), 2);
  EXPECT_EQ(ErrorSystem::activeErrorType, ErrorType::None);
}

INSTANTIATE_TEST_SUITE_P(, UnnumberedBuildTest, testing::Values("3.4.1", "3.4"));

}  // namespace
}  // namespace tolm

/*
 * Launches the app with a given catalogue source and an earlier choice about going on offline,
 * then checks which error dialog is active once the home scene is up.
 */
#include "home/HomeSceneController.h"
#include "shell/dialogs/ErrorSystem.h"
#include "support/AppTest.h"

namespace tolm {
namespace {

struct OfflineStart {
  std::string loadingType;
  bool chosenToGoOnOffline;
  ErrorType dialog;
};

class OfflineStartTest : public AppTest, public testing::WithParamInterface<OfflineStart> {};

TEST_P(OfflineStartTest, TheCataloguesSourceDecidesTheDialogThatTheMenuOpensWith) {
  catalogue.content.AddFilms(1);
  catalogue.content.loadingType = GetParam().loadingType;
  // Set before Launch, because the menu decides on its dialog while it starts.
  HomeSceneController::SkipErrorIfContent = GetParam().chosenToGoOnOffline;
  Launch();
  ASSERT_TRUE(RunUntil([] { return bool(HomeSceneController::instance); }));
  // Gives a dialog time to appear, so that None is a real result and not just an early look.
  RunSeconds(3);
  EXPECT_EQ(ErrorSystem::activeErrorType, GetParam().dialog);
}

// The choice to go on offline silences the dialog for LOCAL_ONLY, but not for NONE, where there is
// no content to go on with.
INSTANTIATE_TEST_SUITE_P(Sources, OfflineStartTest,
                         testing::Values(OfflineStart{"ONLINE", false, ErrorType::None},
                                         OfflineStart{"NONE", true, ErrorType::NoNetwork},
                                         OfflineStart{"LOCAL_ONLY", false,
                                                      ErrorType::NoNetworkWithDownloadedContent},
                                         OfflineStart{"LOCAL_ONLY", true, ErrorType::None}));

}  // namespace
}  // namespace tolm

#pragma once

#include "home/HomeSceneController.h"
#include "home/grid/CanvasBasedGrid.h"
#include "support/AppTest.h"

namespace tolm {

/// The home scene with three films, once its grid has started.
class HomeTest : public AppTest {
 protected:
  void SetUp() override {
    catalogue.content.AddFilms(3);
    StartAtHome();
    ASSERT_TRUE(RunUntil([] { return CanvasBasedGrid::Instance->CompletedStartup; }));
  }

  /// Opens the film's page as a click on its tile does, and waits until it is open.
  void OpenPage(int film) {
    HomeSceneController::instance->OnTileClicked(film);
    RunSeconds(1);
  }

  void ClosePage() {
    HomeSceneController::instance->RequestCurrentPanelClosed();
    RunSeconds(1);
  }
};

}  // namespace tolm

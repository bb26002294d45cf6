/*
 * Drives the travel between the grid and the detail with select and back actions, and checks what
 * it reports on the way. One object carries the camera, the controls and a listener, which keeps
 * the last position, the highest path value and the arrivals in order.
 */
#include "home/legacy/CameraControl.h"
#include "platform/engine/graphics/Camera.h"
#include "player/legacy/focus/UISounds.h"
#include "shell/headset/CameraRenderMode.h"
#include "shell/legacy/Home.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

struct Listener : IFadeable {
  // Starts outside the expected result, so the check for 0 at the end fails if Fade is never
  // called.
  float position = -1;
  float highestPath = 0;
  std::string arrivals;

  void Fade(float normCameraPosition, float normCameraPath) override {
    position = normCameraPosition;
    highestPath = std::max(highestPath, normCameraPath);
  }
  void ReachedGrid() override { arrivals += "grid;"; }
  void ReachedDetail() override { arrivals += "detail;"; }
};

using DepthController = EngineTest;

TEST_F(DepthController, TravelsToTheDetailAndBackAndAnnouncesEachArrivalOnce) {
  SceneObject& rig = SceneObject::Create("rig");
  rig.Add<Camera>();
  rig.Add<UISounds>();
  rig.Add<CameraControl>();
  auto& listener = rig.Add<Listener>();
  CameraControl::RegisterFadeable(listener);
  RunFrames();
  EXPECT_TRUE(rig.Get<CameraRenderMode>());

  // Going back while already at the grid must announce nothing, as the empty arrivals below
  // confirm.
  InputWrapper::TriggerAction(InputWrapperActions::back);
  RunFrames();
  InputWrapper::TriggerAction(InputWrapperActions::select);
  // 0.95 to the power of 44 leaves about 0.105 of the way, and one more frame leaves 0.099, so the
  // arrival falls on the next frame. Home's state names the detail well before that.
  RunFrames(44);  // Just short of nine tenths, at a twentieth of the rest each frame.
  EXPECT_EQ(Home::State().Position(), Home::DETAIL);
  EXPECT_EQ(listener.arrivals, "");
  RunFrames();
  EXPECT_EQ(listener.arrivals, "detail;");
  EXPECT_NEAR(listener.highestPath, 1, 0.01);

  // A select at the detail must not announce the arrival a second time.
  InputWrapper::TriggerAction(InputWrapperActions::select);
  RunFrames(10);
  InputWrapper::TriggerAction(InputWrapperActions::back);
  RunSeconds(3);
  EXPECT_EQ(listener.arrivals, "detail;grid;");
  EXPECT_EQ(Home::State().Position(), Home::GRID);
  EXPECT_NEAR(listener.position, 0, 0.001);
}

}  // namespace
}  // namespace tolm

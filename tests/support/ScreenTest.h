#pragma once

#include "desktop/pictures/Pictures.h"
#include "desktop/text/PangoTextShaper.h"
#include "desktop/window/Window.h"
#include "platform/engine/core/Service.h"
#include "support/EngineTest.h"

namespace tolm {

inline glm::ivec3 PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* pixel = &bitmap.pixels.at(4 * (y * bitmap.width + x));
  return {pixel[0], pixel[1], pixel[2]};
}

/// An engine test with real text and pictures, drawn offscreen. The scene needs a camera.
class ScreenTest : public EngineTest {
 protected:
  explicit ScreenTest(ApplicationInfo info = {}) : EngineTest(std::move(info)) {
    Provide<PictureDecoder, DesktopPictureDecoder>();
    Provide<TextShaper, PangoTextShaper>();
  }

  /// Runs frames until every picture is there. `WritePng` saves the result.
  Bitmap Snapshot(Viewport viewport = {}) {
    Window window({.viewport = viewport, .offscreen = true});
    EXPECT_TRUE(WaitUntil([&] {
      engine->RunFrame(kFrameSeconds, [&](const DrawList& list) { window.Draw(list); });
      return window.IsSettled();
    }));
    return window.ReadPixels();
  }
};

}  // namespace tolm

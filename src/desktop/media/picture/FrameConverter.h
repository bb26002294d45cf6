#pragma once

#include <memory>

#include "desktop/media/Ffmpeg.h"
#include "platform/engine/graphics/VideoFrame.h"

namespace tolm {

/// Makes decoded frames fit for the renderer. Planar YCbCr passes without a copy.
class FrameConverter {
 public:
  std::shared_ptr<const VideoFrame> Convert(Owned<AVFrame> frame);

 private:
  Owned<AVFrame> ToPlanar(const AVFrame& frame);

  Owned<SwsContext> scaler;
};

}  // namespace tolm

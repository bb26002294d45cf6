#pragma once

#include <memory>

#include "desktop/media/Ffmpeg.h"
#include "platform/engine/graphics/VideoFrame.h"

namespace tolm {

/// Makes decoded frames fit for the renderer. The luma of planar YCbCr passes without a copy; its
/// chroma is woven into one plane, since drawing reads that at half the cost of two.
class FrameConverter {
 public:
  std::shared_ptr<const VideoFrame> Convert(Owned<AVFrame> frame);

 private:
  Owned<AVFrame> ToPlanar(const AVFrame& frame);

  Owned<SwsContext> scaler;
};

}  // namespace tolm

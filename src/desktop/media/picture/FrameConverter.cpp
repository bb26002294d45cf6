/*
 * Turns a decoded frame into a luma plane, a plane of interleaved chroma pairs and a matrix to
 * RGB. Convert uses planar integer YCbCr as it is and sends other formats through ToPlanar, which
 * makes them 8-bit 4:4:4. The result points into memory that its `storage` owns, so planes and
 * owner travel together. The scaler is kept between calls, so one converter serves one thread at a
 * time.
 */
#include "desktop/media/picture/FrameConverter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tolm {
namespace {

const AVPixFmtDescriptor& FormatOf(const AVFrame& frame) {
  return *av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
}

// Formats such as NV12 fail here, as both their chroma components lie in plane 1. A fourth
// component, alpha, does not matter.
bool IsPlanarYCbCr(const AVPixFmtDescriptor& format) {
  constexpr int kUnfit = AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_BE | AV_PIX_FMT_FLAG_FLOAT;
  return !(format.flags & kUnfit) && format.nb_components >= 3 && format.comp[1].plane == 1 &&
         format.comp[2].plane == 2;
}

/// The shares of red and of blue in luma.
Vector2 LumaWeights(const AVFrame& frame) {
  const Vector2 bt601(0.299, 0.114);
  const Vector2 bt709(0.2126, 0.0722);
  switch (frame.colorspace) {
    case AVCOL_SPC_BT709:
      return bt709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
      return bt601;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
      return {0.2627, 0.0593};
    default:
      // Unlabelled: high definition is nearly always BT.709, and anything smaller BT.601.
      return frame.width >= 1280 || frame.height > 576 ? bt709 : bt601;
  }
}

// Samples reach the matrix as fractions of 255 or 65535, so it first undoes that scale and the
// offset. At 10 bits of limited range the step is 4: white is 940, and 940 / 876 - 64 / 876 gives
// 1.
Matrix4 ToRgb(const AVFrame& frame, int depth) {
  const auto step = static_cast<float>(1 << (depth - 8));
  const bool isFull = frame.color_range == AVCOL_RANGE_JPEG;
  const Vector3 zero = Vector3(isFull ? 0 : 16, 128, 128) * step;
  const Vector3 span = isFull ? Vector3(256 * step - 1) : Vector3(219, 224, 224) * step;
  const float most = depth > 8 ? 65535 : 255;
  const Matrix4 normalise =
      glm::scale(glm::translate(Matrix4(1), -zero / span), Vector3(most) / span);

  const Vector2 weights = LumaWeights(frame);
  // Red gets `reach.x` of Cr and blue `reach.y` of Cb, while green loses some of both. For BT.709
  // the reaches are 1.5748 and 1.8556, and green takes -0.4681 of Cr and -0.1873 of Cb.
  const Vector2 reach = 2.0f * (1.0f - weights);
  const Vector2 inGreen = -reach * weights / (1 - weights.x - weights.y);
  // glm takes columns, so these are the shares of Y, Cb and Cr in that order.
  const glm::mat3 mix(Vector3(1), Vector3(0, inGreen.y, reach.y), Vector3(reach.x, inGreen.x, 0));
  return Matrix4(mix) * normalise;
}

/// The decoded frame, whose luma is shown as it is, and its chroma woven together.
struct Kept {
  Owned<AVFrame> frame;
  std::unique_ptr<std::uint8_t[]> chroma;
};

constexpr int kBlock = 16;

/// A loop of known length over samples that do not overlap, which the compiler weaves many at a
/// time.
template <typename Sample>
void WeaveBlock(const Sample* __restrict cb, const Sample* __restrict cr,
                Sample* __restrict woven) {
  for (int x = 0; x < kBlock; ++x) {
    woven[2 * x] = cb[x];
    woven[2 * x + 1] = cr[x];
  }
}

template <typename Sample>
void WeaveRow(const Sample* cb, const Sample* cr, int width, Sample* woven) {
  // A width of 40 takes two blocks of 16 and then 8 single samples.
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) WeaveBlock(cb + x, cr + x, woven + 2 * x);
  for (; x < width; ++x) {
    woven[2 * x] = cb[x];
    woven[2 * x + 1] = cr[x];
  }
}

/// Puts each Cb sample beside its Cr sample, in rows of `width` pairs without padding.
template <typename Sample>
void Weave(const AVFrame& frame, int width, int height, std::uint8_t* into) {
  auto* woven = reinterpret_cast<Sample*>(into);
  for (int y = 0; y < height; ++y, woven += 2 * width) {
    // `linesize` counts bytes and may include padding, so the row is found before the cast.
    WeaveRow(reinterpret_cast<const Sample*>(frame.data[1] + y * frame.linesize[1]),
             reinterpret_cast<const Sample*>(frame.data[2] + y * frame.linesize[2]), width, woven);
  }
}

}  // namespace

std::shared_ptr<const VideoFrame> FrameConverter::Convert(Owned<AVFrame> frame) {
  if (!IsPlanarYCbCr(FormatOf(*frame))) frame = ToPlanar(*frame);
  const AVPixFmtDescriptor& format = FormatOf(*frame);
  const int depth = format.comp[0].depth;
  const int bytesPerSample = depth > 8 ? 2 : 1;

  auto kept = std::make_shared<Kept>();
  auto converted = std::make_shared<VideoFrame>();
  converted->planes[0] = {.data = frame->data[0],
                          .width = frame->width,
                          .height = frame->height,
                          .rowBytes = frame->linesize[0]};
  VideoFrame::Plane& chroma = converted->planes[1];
  // Rounded up, so a width of 1921 at half resolution keeps 961 chroma samples.
  chroma.width = AV_CEIL_RSHIFT(frame->width, format.log2_chroma_w);
  chroma.height = AV_CEIL_RSHIFT(frame->height, format.log2_chroma_h);
  chroma.rowBytes = 2 * chroma.width * bytesPerSample;
  kept->chroma = std::make_unique_for_overwrite<std::uint8_t[]>(
      static_cast<std::size_t>(chroma.rowBytes) * chroma.height);
  const auto weave = bytesPerSample == 2 ? Weave<std::uint16_t> : Weave<std::uint8_t>;
  weave(*frame, chroma.width, chroma.height, kept->chroma.get());
  chroma.data = kept->chroma.get();

  converted->bytesPerSample = bytesPerSample;
  converted->toRgb = ToRgb(*frame, depth);
  // Only the owning pointer moves; the AVFrame stays put, so the luma pointer set above holds.
  kept->frame = std::move(frame);
  converted->storage = std::move(kept);
  return converted;
}

Owned<AVFrame> FrameConverter::ToPlanar(const AVFrame& frame) {
  constexpr std::string_view kFailure = "the film's pixel format cannot be shown";
  const bool isRgb = FormatOf(frame).flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL);
  Owned<AVFrame> planar(av_frame_alloc());
  planar->format = AV_PIX_FMT_YUV444P;
  planar->width = frame.width;
  planar->height = frame.height;
  // The scaler turns RGB into limited-range BT.601, so the frame is labelled that way for ToRgb to
  // undo.
  planar->colorspace = isRgb ? AVCOL_SPC_BT470BG : frame.colorspace;
  planar->color_range = isRgb ? AVCOL_RANGE_MPEG : frame.color_range;
  Checked(av_frame_get_buffer(planar.get(), 0), kFailure);

  // sws_getCachedContext reuses or frees the context it is given, so ownership is released to it
  // first to avoid a double free.
  scaler.reset(sws_getCachedContext(
      scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_YUV444P, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) throw std::runtime_error(std::string(kFailure));
  // The same range on both sides, so that samples which are not RGB keep their values.
  const int* matrix = sws_getCoefficients(SWS_CS_ITU601);
  sws_setColorspaceDetails(scaler.get(), matrix, 0, matrix, 0, 0, 1 << 16, 1 << 16);
  Checked(sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planar->data,
                    planar->linesize),
          kFailure);
  return planar;
}

}  // namespace tolm

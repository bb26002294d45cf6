/*
 * Uploads textures to the GPU as they are drawn and drops those left idle. Use looks up the entry
 * and calls Refresh when the texture's version has changed; Refresh uploads at once or, for
 * deferred textures, starts a decode on another thread. EndFrame must follow the frame's last Use:
 * it collects finished decodes, evicts idle entries and moves the frame counter on. GL is called
 * only from the caller's thread, never from the decoding one.
 */
#include "desktop/render/TextureCache.h"

#include <algorithm>

#include "desktop/render/Mipmaps.h"

namespace tolm {
namespace {

constexpr int kMostDecodes = 4;
// 2 MiB of decoded pictures; the limit is checked before an upload, so the last one may go beyond
// it.
constexpr std::size_t kUploadBytesPerFrame = 2 << 20;
constexpr std::size_t kIdleBytes = 48 << 20;

void Bind(GLuint& name, GLint shrinking) {
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Returns the bytes sent.
std::size_t Upload(TextureCache::Picture& picture, const std::vector<Bitmap>& levels) {
  Bind(picture.planes[0], levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // The levels may stop before 1x1, and GL would treat the texture as incomplete if it expected
  // more of them than were sent.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  std::size_t bytes = 0;
  for (GLint level = 0; level < std::ssize(levels); ++level) {
    const Bitmap& bitmap = levels[level];
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    bytes += bitmap.pixels.size();
  }
  picture.size = {levels[0].width, levels[0].height};
  return bytes;
}

void Upload(TextureCache::Picture& picture, const VideoFrame& frame) {
  const bool deep = frame.bytesPerSample == 2;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (std::size_t i = 0; i < frame.planes.size(); ++i) {
    const VideoFrame::Plane& plane = frame.planes[i];
    const bool isChroma = i == 1;
    Bind(picture.planes[i], GL_LINEAR);
    // GL wants the row length in pixels, and a pixel of the second plane holds two samples. With
    // 3840 bytes in a row and 2 bytes per sample, that plane has 3840 / (2 * 2) = 960 pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH,
                  plane.rowBytes / (frame.bytesPerSample * (isChroma ? 2 : 1)));
    const GLint stored = isChroma ? (deep ? GL_RG16 : GL_RG8) : (deep ? GL_R16 : GL_R8);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, plane.width, plane.height, 0, isChroma ? GL_RG : GL_RED,
                 deep ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE, plane.data);
  }
  // The setting is global to the context, and the upload of bitmaps relies on rows that are as
  // long as the picture is wide.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  picture.size = {frame.planes[0].width, frame.planes[0].height};
}

void Release(TextureCache::Picture& picture) {
  glDeleteTextures(picture.planes.size(), picture.planes.data());
  picture = {};
}

bool IsReady(const std::future<std::vector<Bitmap>>& decoding) {
  return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void TextureCache::Entry::Forget() {
  Release(picture);
  for (Picture& planes : earlier) Release(planes);
}

TextureCache::~TextureCache() {
  for (auto& [id, entry] : entries) entry.Forget();
}

const TextureCache::Picture& TextureCache::Use(const TexturePtr& texture) {
  Entry& entry = entries[texture->Id()];
  entry.owner = texture;
  entry.lastUsed = frame;
  if (!entry.decoding.valid() && entry.version != texture->Version()) Refresh(entry, texture);
  // Still true when Refresh has turned the texture away for want of a free decode; the next Use
  // tries again.
  waiting |= entry.decoding.valid() || entry.version != texture->Version();
  return entry.picture;
}

void TextureCache::Refresh(Entry& entry, const TexturePtr& texture) {
  const Texture::Kind kind = texture->GetKind();
  if (kind == Texture::Kind::Deferred && decodes >= kMostDecodes) return;
  // Noted before the decode ends, so a version that changes meanwhile differs at the first Use
  // after Collect and starts another decode.
  entry.version = texture->Version();
  if (kind == Texture::Kind::Deferred) {
    ++decodes;
    // The captured pointer keeps the texture alive until the worker is done with it.
    entry.decoding = std::async(std::launch::async, [texture] {
      auto pixels = texture->Pixels();
      return pixels ? Mipmaps(std::move(*pixels)) : std::vector<Bitmap>{};
    });
  } else if (texture->Frame()) {
    // With frame 3 in `picture` and frames 2 and 1 in `earlier`, the swaps leave 3 and 2 in
    // `earlier` and give the planes of 1 to the new frame.
    std::swap(entry.earlier[0], entry.earlier[1]);
    std::swap(entry.picture, entry.earlier[0]);
    Upload(entry.picture, *texture->Frame());
  } else if (auto bitmap = texture->Pixels()) {
    Upload(entry.picture, Mipmaps(std::move(*bitmap)));
  } else {
    entry.Forget();
  }
}

void TextureCache::Collect(Entry& entry) {
  if (uploadedBytes >= kUploadBytesPerFrame || !IsReady(entry.decoding)) return;
  // A decode holds its place among the kMostDecodes until it is collected, not just until it is
  // finished.
  --decodes;
  if (const auto levels = entry.decoding.get(); !levels.empty()) {
    uploadedBytes += Upload(entry.picture, levels);
  }
}

void TextureCache::EndFrame() {
  uploadedBytes = 0;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;
  for (auto& [id, entry] : entries) {
    if (entry.decoding.valid()) Collect(entry);
    // An entry that is still decoding is spared, since destroying a future from std::async waits
    // for its thread.
    if (!entry.decoding.valid() && entry.lastUsed != frame) idle.emplace_back(entry.lastUsed, id);
  }
  // The latest used come first, so the budget goes to them. `kept` never shrinks: once it passes
  // 48 MiB, all the older entries go too. Three pictures of 2048x2048 take 16 MiB each and just
  // fit; a fourth is dropped.
  std::ranges::sort(idle, std::greater{});
  std::size_t kept = 0;
  for (const auto& [lastUsed, id] : idle) {
    Entry& entry = entries.at(id);
    if (!entry.owner.expired()) {
      kept += std::size_t{4} * entry.picture.size.x * entry.picture.size.y;
      if (kept <= kIdleBytes) continue;
    }
    entry.Forget();
    entries.erase(id);
  }
  settled = !waiting;
  waiting = false;
  ++frame;
}

}  // namespace tolm

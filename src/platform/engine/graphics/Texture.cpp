/*
 * Makes textures whose pixels are produced on demand, and lets one path share one texture while it
 * lives. `Shared` looks the path up in `byFile` under `filesMutex`; the map holds weak pointers,
 * so it keeps no texture alive. Its producer carries the path, the name and the decoding method,
 * and reads the file anew whenever pixels are asked for. A replaced file or a different video
 * frame raises the version, by which a user of the texture can tell that its copy is stale.
 */
#include "platform/engine/graphics/Texture.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/PictureFile.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

std::atomic<std::uint64_t> lastId = 0;
std::mutex filesMutex;
std::unordered_map<std::string, std::weak_ptr<Texture>> byFile;
std::size_t sweepAt = 64;

/// Without sweeps every file that was ever shown would stay in `byFile`. Sweeping only once it has
/// doubled since the last one keeps the cost of a load constant.
void ForgetDeadFiles() {
  if (byFile.size() < sweepAt) return;
  std::erase_if(byFile, [](const auto& entry) { return entry.second.expired(); });
  // With 40 entries left the next sweep waits for 80; with 10 left it waits for 64.
  sweepAt = std::max<std::size_t>(64, 2 * byFile.size());
}

using Decode = std::optional<Bitmap> (PictureDecoder::*)(std::string_view, std::string_view);

TexturePtr Shared(const std::filesystem::path& path, std::string source, Texture::Kind kind,
                  Decode decode) {
  std::lock_guard lock(filesMutex);
  const auto [known, added] = byFile.try_emplace(path.native());
  if (TexturePtr texture = known->second.lock()) return texture;
  if (source.empty()) source = path.native();
  auto texture = Texture::FromProducer(
      kind, [file = path.native(), source = std::move(source), decode]() -> std::optional<Bitmap> {
        // This runs when pixels are asked for, after `Shared` has let go of the lock.
        const auto bytes = ReadPicture(file, source);
        if (!bytes) return std::nullopt;
        PictureDecoder* decoder = Service<PictureDecoder>::Find();
        return decoder ? (decoder->*decode)(*bytes, source) : std::nullopt;
      });
  known->second = texture;
  // Only a new key makes the map grow. The sweep has to follow the assignment, because a weak
  // pointer not yet set counts as expired and would be erased.
  if (added) ForgetDeadFiles();
  return texture;
}

}  // namespace

Texture::Texture(Kind kind, Producer producer)
    : kind(kind), producer(std::move(producer)), id(++lastId) {}

TexturePtr Texture::FromFile(const std::filesystem::path& path, std::string source) {
  return Shared(path, std::move(source), Kind::Deferred, &PictureDecoder::Decode);
}

TexturePtr Texture::Icon(std::string_view name) {
  return Shared(Paths::Assets() / "icons" / fmt::format("{}.svg", name), {}, Kind::Deferred,
                &PictureDecoder::DrawSvg);
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  return FromProducer(Kind::Immediate, [bitmap = std::move(bitmap)] { return bitmap; });
}

TexturePtr Texture::FromColor(Color color) {
  // Colour is multiplied by alpha before it is scaled: pure red with alpha 0.2 becomes the bytes
  // 51, 0, 0, 51.
  const Vector4 bytes = glm::round(Vector4(Vector3(color) * color.a, color.a) * 255.0f);
  Bitmap bitmap{.width = 1, .height = 1};
  for (int i = 0; i < 4; ++i) bitmap.pixels.push_back(static_cast<std::uint8_t>(bytes[i]));
  return FromBitmap(std::move(bitmap));
}

TexturePtr Texture::FromProducer(Kind kind, Producer producer) {
  return std::make_shared<Texture>(kind, std::move(producer));
}

TexturePtr Texture::ForVideo() { return FromProducer(Kind::Video, {}); }

std::size_t Texture::FilesRemembered() {
  std::lock_guard lock(filesMutex);
  return byFile.size();
}

void Texture::FileChanged(const std::filesystem::path& path) {
  std::lock_guard lock(filesMutex);
  const auto known = byFile.find(path.native());
  if (known == byFile.end()) return;
  if (const TexturePtr texture = known->second.lock()) ++texture->version;
}

void Texture::SetFrame(std::shared_ptr<const VideoFrame> newFrame) {
  if (newFrame == frame) return;
  frame = std::move(newFrame);
  ++version;
}

}  // namespace tolm

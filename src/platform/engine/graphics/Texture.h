#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/VideoFrame.h"

namespace tolm {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A cheap handle to a picture. The renderer asks for the pixels when it first draws it, and may
/// forget them and ask again later. Texture coordinates run from the bottom left (0, 0).
class Texture {
 public:
  using Producer = std::function<std::optional<Bitmap>()>;

  enum class Kind {
    Immediate,  ///< `Pixels` is quick and belongs on the main thread.
    Deferred,   ///< `Pixels` reads and decodes, and belongs on another thread.
    Video,      ///< The picture is `Frame`.
  };

  /// A JPEG or PNG file. Handles to one path are one texture, which the first names: `source`
  /// names it in a refusal (see `PictureDecoder`), and by default its path does.
  static TexturePtr FromFile(const std::filesystem::path& path, std::string source = {});
  /// "icons/<name>.svg" of the assets.
  static TexturePtr Icon(std::string_view name);
  static TexturePtr FromBitmap(Bitmap bitmap);
  static TexturePtr FromColor(Color color);
  static TexturePtr FromProducer(Kind kind, Producer producer);
  /// Black until it is given a frame.
  static TexturePtr ForVideo();

  /// From any thread: the file at `path` was replaced, so a texture made from it must reload.
  static void FileChanged(const std::filesystem::path& path);
  /// The paths that `FromFile` and `Icon` remember, some of whose textures may be gone.
  static std::size_t FilesRemembered();

  Texture(Kind kind, Producer producer);

  Kind GetKind() const { return kind; }
  /// Unique for the run, unlike the address.
  std::uint64_t Id() const { return id; }
  /// Changes whenever the picture does.
  std::uint64_t Version() const { return version; }

  /// Empty when there is no picture to be had.
  std::optional<Bitmap> Pixels() const { return producer ? producer() : std::nullopt; }

  const std::shared_ptr<const VideoFrame>& Frame() const { return frame; }
  void SetFrame(std::shared_ptr<const VideoFrame> newFrame);

 private:
  const Kind kind;
  const Producer producer;
  const std::uint64_t id;
  std::atomic<std::uint64_t> version = 0;
  std::shared_ptr<const VideoFrame> frame;
};

}  // namespace tolm

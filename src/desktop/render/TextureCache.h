#pragma once

#include <epoxy/gl.h>

#include <array>
#include <future>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics/Texture.h"

namespace tolm {

/// Keeps the textures that are being drawn on the GPU, and forgets the others.
class TextureCache {
 public:
  /// The size is zero until there is a picture. Only a film's frame has a second plane.
  struct Picture {
    std::array<GLuint, 2> planes{};
    glm::ivec2 size;
  };

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  /// What there is to draw now: an old picture stays until its successor is decoded.
  const Picture& Use(const TexturePtr& texture);
  void EndFrame();

  /// Whether the last frame had every picture that it asked for.
  bool IsSettled() const { return settled; }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    Picture picture;
    /// A film's two frames before this one, the older of whose planes take the next frame: the
    /// others may still be being drawn, and replacing them would wait for that.
    std::array<Picture, 2> earlier;
    std::optional<std::uint64_t> version;
    std::future<std::vector<Bitmap>> decoding;  ///< A picture and its smaller sizes.
    std::uint64_t lastUsed = 0;

    void Forget();
  };

  void Refresh(Entry& entry, const TexturePtr& texture);
  void Collect(Entry& entry);

  std::unordered_map<std::uint64_t, Entry> entries;
  std::uint64_t frame = 0;
  int decodes = 0;
  std::size_t uploadedBytes = 0;
  bool waiting = false;
  bool settled = true;
};

}  // namespace tolm

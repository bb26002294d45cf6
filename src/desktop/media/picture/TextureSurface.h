#pragma once

#include <memory>

#include "desktop/media/MediaOptions.h"
#include "platform/host/MediaSurface.h"

namespace tolm {

/// Hands a player's frames to a video texture, one for each frame that the engine draws.
class TextureSurface : public MediaSurface {
 public:
  struct Counts {
    int shown = 0;
    int dropped = 0;
  };

  explicit TextureSurface(Pacing pacing = Pacing::RealTime) : pacing(pacing) {}

  void Init() override { texture = Texture::ForVideo(); }
  void SetEventBase(int base) override { eventBase = base; }
  void IssuePluginEvent(int eventId) override;
  void SetTextureParms(int, int) override {}
  std::shared_ptr<Surface> GetObject() override;
  TexturePtr GetNativeTexture() override { return texture; }

  /// The frames since this was last called.
  Counts TakeCounts();

 private:
  class Mailbox;

  const Pacing pacing;
  int eventBase = 0;
  TexturePtr texture;
  std::shared_ptr<Mailbox> mailbox;
  Counts counts;
};

}  // namespace tolm

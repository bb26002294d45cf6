#pragma once

#include <memory>

#include "platform/engine/graphics/Texture.h"

namespace tolm {

/// What a `MediaPlayer` draws into, from its own threads.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Offers a frame whose time has come.
  virtual void Draw(std::shared_ptr<const VideoFrame> frame) = 0;
  /// How many frames wait for the texture to take them.
  virtual int Waiting() const = 0;
};

/// Turns what a player draws into a texture; a `Service` for the main thread.
class MediaSurface {
 public:
  /// The events of `IssuePluginEvent`, by number.
  enum class EventType {
    Initialize,
    Shutdown,  ///< Lets go of the surface and the picture.
    Update,    ///< Moves the texture on to the frame that is due. Send it once a frame.
    Max_EventType,
  };

  virtual ~MediaSurface() = default;

  virtual void Init() = 0;
  /// The number of each event that `IssuePluginEvent` then gets is its `EventType` plus this.
  virtual void SetEventBase(int eventBase) = 0;
  virtual void IssuePluginEvent(int eventId) = 0;

  /// The size to expect. Frames of any other size are shown all the same.
  virtual void SetTextureParms(int width, int height) = 0;
  /// The surface for `MediaPlayer::setSurface`.
  virtual std::shared_ptr<Surface> GetObject() = 0;
  /// A video texture for the sky material, black until the first frame; null before `Init`.
  virtual TexturePtr GetNativeTexture() = 0;
};

}  // namespace tolm

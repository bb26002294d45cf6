#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "home/world/RotateMaterial.h"

namespace tolm {

/// Fetches a film's 360-degree still, through a cache, and puts it on the sphere's material.
class SphericalThumbnailPreviewManager : public Component {
 public:
  MaterialPtr mat;
  /// May be empty. Set, it is replaced on the first frame by the turn on this object, if any.
  Ref<RotateMaterial> rotateScript;

  /// Raised when a still is on the material. A still that is given up drops the subscribers.
  Event<> onFrameReady;

  std::string url;  ///< The film's still, as the catalogue gives it; empty for a film without one.
  /// The file of the still being loaded or shown.
  std::filesystem::path previewPath;
  /// The still loaded last; let go before the next is loaded and when the manager goes.
  TexturePtr previewTexture;

  /// Does nothing for a film without a still.
  void SetupContent(int contentId);
  void Stop();

  /// Sets the brightness of whichever sky is shown.
  static void OnUpdateAlpha(float val);

 private:
  struct Still {
    std::string url;
    std::filesystem::path previewPath;
  };

  void OnFirstFrame() override;
  void OnDestroy() override { previewTexture.reset(); }
  /// Each pass keeps the address and file it was staged with, whatever a newer film sets.
  Routine ImageLooper(Still still);
  Still StageNextImage(int contentId);
  /// On a worker. Empty when the file cannot be had or is no picture.
  static std::optional<Bitmap> LoadPreviewSphere(const Still& still);
  void LoadNextImage();

  RoutineHandle pass;
};

}  // namespace tolm

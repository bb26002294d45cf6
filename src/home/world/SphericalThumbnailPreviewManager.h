#pragma once

#include <filesystem>
#include <string>

#include "home/world/RotateMaterial.h"

namespace tolm {

class HttpManager;

/// Fetches a film's 360-degree still, through a cache, and puts it on the sphere's material.
class SphericalThumbnailPreviewManager : public Component {
 public:
  MaterialPtr mat;
  /// May be empty. Set, it is replaced on the first frame by the turn on this object, if any.
  Ref<RotateMaterial> rotateScript;

  /// Raised when a still is on the material. A still that is given up drops the subscribers.
  Event<> onFrameReady;

  std::string url;  ///< The film's still, as the catalogue gives it; empty for a film without one.
  /// The host's HTTP manager, taken on the first frame.
  HttpManager* androidHttpManager = nullptr;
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
    HttpManager* http = nullptr;
  };

  void OnFirstFrame() override;
  void OnDestroy() override { previewTexture.reset(); }
  /// Each pass keeps the address and file it was staged with, whatever a newer film sets.
  Routine ImageLooper(Still still);
  Still StageNextImage();
  /// Fetches the still on a worker unless its file is there, then loads the file.
  Routine LoadPreviewSphere(Still still);
  /// Leaves `previewTexture` empty when the file cannot be read or is no picture, and says so,
  /// naming the still by its address.
  Routine loadImageFromDiskCache(std::filesystem::path path, std::string address);
  void LoadNextImage();

  RoutineHandle pass;
};

}  // namespace tolm

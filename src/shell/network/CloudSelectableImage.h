#pragma once

#include "catalogue/loader/LoadingType.h"
#include "platform/engine/graphics/MeshRenderer.h"

namespace tolm {

/// The home menu's offline marker. It shows its children while the catalogue's server is out of
/// reach or the catalogue did not come from there, and explains itself when pressed.
class CloudSelectableImage : public Component {
 public:
  static inline Ref<CloudSelectableImage> instance;

 private:
  bool isSelected = false;
  Ref<MeshRenderer> cloudRenderer;

 public:
  /// Set in the scene; nothing reads it.
  Ref<SceneObject> proxyButtonGO;
  /// How long it rests at first and after each change.
  int rateLimitingFrames = 10;

  void Show() const { SetChildrenActive(true); }
  void Hide() const { SetChildrenActive(false); }

  // For the scene to bind to the marker's control.
  void OnSelect() { SetSelected(true); }
  void OnDeselect() { SetSelected(false); }
  void OnSubmit() const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void SetChildrenActive(bool active) const;
  void SetSelected(bool selected);
  void Tint(float val) const;

  int rateLimitCounter = 0;
  LoadingType cachedLoadingState = LoadingType::STAGING;
  int lastTweenID = 0;
};

}  // namespace tolm

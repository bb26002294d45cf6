/*
 * Polls the network state and the catalogue's load state, and shows or hides the marker's children
 * to match. Selection runs separately: it fades the tint and decides whether a press reports the
 * error.
 */
#include "shell/network/CloudSelectableImage.h"

#include <utility>

#include "catalogue/loader/KavrinContentLoader.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/helpers/Global.h"
#include "shell/network/NetworkController.h"
#include "shell/widgets/Hover.h"

namespace tolm {

void CloudSelectableImage::OnCreate() {
  instance = this;
  cloudRenderer = Owner().GetInChildren<MeshRenderer>(Inactive::Include);
  Tint(0);
}

void CloudSelectableImage::OnFrame() {
  // With a limit of 10 this skips 11 frames, for counts 0 to 10.
  if (rateLimitCounter <= rateLimitingFrames) {
    ++rateLimitCounter;
    return;
  }
  if (NetworkController::instance && !NetworkController::instance->NetworkAvailable()) {
    Show();
    return;
  }
  const LoadingType type = KavrinContentLoader::Instance->lastLoadState;
  // Acts only on a change, so children are not switched every frame.
  if (std::exchange(cachedLoadingState, type) == type) return;
  SetChildrenActive(type == LoadingType::LOCAL_ONLY || type == LoadingType::NONE);
  rateLimitCounter = 0;
}

void CloudSelectableImage::SetChildrenActive(bool active) const {
  // Loops over a copy, so activating a child may alter the list.
  for (SceneObject* child : std::vector(Owner().Children())) child->SetActive(active);
}

void CloudSelectableImage::SetSelected(bool selected) {
  isSelected = selected;
  const float to = selected ? 1 : 0;
  // Selecting runs the tint from 0 to 1, deselecting from 1 to 0. The ID lets the next call
  // replace this tween.
  lastTweenID = RestartTint(*this, lastTweenID, 1 - to, to, [this](float val) { Tint(val); });
}

void CloudSelectableImage::Tint(float val) const {
  if (!cloudRenderer) return;
  cloudRenderer->material->SetColor("_Color", Lerp(kWhite, Global::tolmColor, val));
}

void CloudSelectableImage::OnSubmit() const {
  if (isSelected) ErrorSystem::ReportError(ErrorType::Server404WithDownloadedContent);
}

}  // namespace tolm

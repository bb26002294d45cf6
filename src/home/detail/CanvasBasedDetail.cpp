/*
 * Fills the page of one film, flies its picture from the clicked tile to the page, and follows its
 * download. `SetCurrent` loads the film before `OpenPanel` starts the flight and shows the
 * buttons. The download events mostly just note values and flags, and `OnFrame` acts on them, so
 * several changes within a frame lead to one refresh. `ClosePanel` undoes what opening began,
 * including a stream still being prepared.
 */
#include "home/detail/CanvasBasedDetail.h"

#include <utility>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/emoji/EmojiManager.h"
#include "home/grid/CanvasBasedGrid.h"
#include "home/tile/CanvasTile.h"
#include "home/world/SphericalThumbnailPreviewManager.h"
#include "home/world/TerrainManager.h"
#include "platform/engine/core/Log.h"
#include "shell/flow/StateController.h"
#include "shell/helpers/Global.h"

namespace tolm {

using Page = CanvasBasedDetail;

void Page::OnCreate() {
  for (ButtonInfo* look :
       {&playButtonHolder, &deleteButtonHolder, &streamButtonHolder, &cancelStreamButtonHolder,
        &downloadButtonHolder, &cancelButtonHolder, &updateButtonHolder}) {
    look->Setup();
  }
  queuedDownloadText->Owner().SetActive(false);
  _instance = this;
  thisRectTransform = Owner().Require<RectTransform>();
  // The page starts unseen: transparent, with a clear splash and an empty ring.
  detailViewParent->alpha = 0;
  splashImage = splash->Require<RawImage>();
  splashImage->color = kClear;
  circleFill->fillAmount = 0;
}

void Page::OnEnable() {
  downloadProgress = 0;
  DownloaderGlobals::Del_OnProgressChanged.Subscribe(this, &Page::DownloadProgressChanged);
  DownloaderGlobals::Del_OnContentStateChanged.Subscribe(this, &Page::DownloadStateChanged);
  DownloaderGlobals::Del_OnServiceStateChanged.Subscribe(this, &Page::DownloadServiceStateChanged);
  DownloaderGlobals::Del_OnStreamReady.Subscribe(this, &Page::DownloadAudioCompleted);
  DownloaderGlobals::Del_OnDownloadFailed.Subscribe(this, &Page::DownloadFailed);
}

void Page::OnDisable() {
  DownloaderGlobals::Del_OnProgressChanged.Unsubscribe(this);
  DownloaderGlobals::Del_OnContentStateChanged.Unsubscribe(this);
  DownloaderGlobals::Del_OnServiceStateChanged.Unsubscribe(this);
  DownloaderGlobals::Del_OnStreamReady.Unsubscribe(this);
  DownloaderGlobals::Del_OnDownloadFailed.Unsubscribe(this);
  // `OpenPanel` makes this subscription, not `OnEnable`; it is dropped here too in case the page
  // is disabled while open.
  KavrinContentLoader::ContentUpdate.Unsubscribe(this);
}

void Page::SetCurrent(int content, bool calledFromUpdate) {
  data = KavrinContentLoader::Instance->getContentForId(content);
  if (!data) {
    Log::Info("Data is null");
    // The last film's buttons would act on nothing.
    SetStateBackToMenuOnly();
    return;
  }
  shownId = content;
  // An update of the catalogue refreshes the texts without setting up the running preview again.
  if (!calledFromUpdate && preview360Manager) preview360Manager->SetupContent(content);
  BuildAnalyticsProperties();
  // `lastCachedId` is the film that last reported a download here. Refreshing that same film keeps
  // its progress, so the ring does not jump back to empty.
  if (content != lastCachedId) downloadProgress = 0;
  cachedDownloadState = Downloader::GetDownloadState(content);

  title->SetText(EmojiManager::Convert(data->Title));
  author->SetText(data->Author);
  description->SetText(EmojiManager::Convert(data->Description));
  warning->SetText(data->contentWarning());
}

// Builds the whole set anew, so that no version of the former film is left in it.
void Page::BuildAnalyticsProperties() {
  creskProps = {{"contentTitle", data->Title},
                {"contentStrId", data->str_id.value_or("")},
                {"contentIntId", std::to_string(data->id)}};
  const std::vector<int> versions =
      KavrinContentLoader::Instance->getLocalContentVersionInfo(data->id);
  if (!versions.empty()) creskProps["contentVideoVersion"] = std::to_string(versions[0]);
  // Entry 0 is the video's version and the others are sounds, named in steps of 90: entry 1 gives
  // contentAudio0Version and entry 3 gives contentAudio180Version. A sound with version 0 is left
  // out.
  for (std::size_t i = 1; i < versions.size(); ++i) {
    if (versions[i] == 0) continue;
    creskProps[fmt::format("contentAudio{0}Version", 90 * (i - 1))] = std::to_string(versions[i]);
  }
}

void Page::onContentUpdated() {
  if (!data) return;
  // The id is passed by value, so it stays good while `SetCurrent` replaces `data`.
  SetCurrent(data->id, true);
}

void Page::SetOpenPosition() {
  Global::CenterObjectWhereInFrontOfObjectAtDistance(Camera::Main()->GetTransform(),
                                                     panelOffset + 2, GetTransform(), false);
  const float yaw = GetTransform().EulerAngles().y;
  // A yaw of 180 counts as facing away, while 30 and 300 do not. When facing away, the page is
  // placed against the clicked tile, if there is one.
  const bool facesAwayFromGrid = yaw >= 70 && yaw <= 290;
  if (facesAwayFromGrid && CanvasTile::gridItemSubmitted)
    PlaceAgainst(CanvasTile::gridItemSubmitted->GetTransform());
}

// With `recenter` the page is already open and is just placed anew: the picture goes straight to
// its end and the state is not set again.
void Page::OpenPanel(bool recenter) {
  if (preview360Manager)
    preview360Manager->onFrameReady.Subscribe(this, &Page::OnThumbnailFrameReady);
  detailViewParent->blocksRaycasts = false;
  circleFill->fillAmount = 0;
  SetButtonsInteractable(true);
  if (data) {
    StartFlight(recenter);
    KavrinContentLoader::ContentUpdate.Subscribe(this, &Page::onContentUpdated);
    SetDownloadStateOfButtons(true);
    UpdateDownloadStatusQueued();
  }
  if (!recenter) StateController::instance->SetState(StateController::eState::CONTENT_DETAIL);
}

void Page::StartFlight(bool recenter) {
  RawImage& picture = *detailImageForLerping;
  const auto& tile = CanvasTile::gridItemSubmitted;
  startingRect = tile ? tile->localRectTrans : nullptr;
  endingRect = splashImage->GetRectTransform();
  movableTarget = picture.GetRectTransform();
  const Transform& end = endingRect->GetTransform();
  // Kept in the page's own space, so the end of the flight moves along with the page.
  endPos = thisRectTransform->GetTransform().InverseTransformPoint(end.Position());
  endRot = end.Rotation();
  endSize = endingRect->Size();
  // Without a clicked tile the picture begins at its final size, and `ReadFlightStart` gives it
  // the final pose too, so it does not travel.
  startSize = startingRect ? startingRect->Size() : endSize;
  if (recenter) {
    // Only the pose: the blend of its pictures stays where the flight has it.
    PlaceFlyingPicture(endPos, endSize, endRot);
    return;
  }
  picture.texture = KavrinContentLoader::Instance->getImage(data->id, ImageType::MAIN);
  picture.material->SetTexture(_MainTex, picture.texture);
  picture.material->SetFloat(_Brightness, 1);
  picture.material->SetFloat(_OutlineMix, 1);
  picture.Owner().SetActive(true);
  // Puts the picture at the start at once, so that it does not show where the last flight left it.
  ApplyFlight(0);
}

void Page::ReadFlightStart() {
  if (!startingRect) {
    startPos = endPos;
    startRot = endRot;
    return;
  }
  const Transform& start = startingRect->GetTransform();
  startPos = thisRectTransform->GetTransform().InverseTransformPoint(start.Position());
  startRot = start.LocalRotation();
}

// Progress runs from 0 at the tile to 1 at the splash: a width going from 2 to 6 is 3 at 0.25. The
// start is read anew on each call because the tile or the page may have moved. Before
// `StartFlight` has set a target, nothing happens.
void Page::ApplyFlight(float progress) {
  if (!movableTarget) return;
  ReadFlightStart();
  detailImageForLerping->material->SetFloat(_TexBlend, progress);
  PlaceFlyingPicture(Lerp(startPos, endPos, progress), Lerp(startSize, endSize, progress),
                     Slerp(startRot, endRot, progress));
}

void Page::PlaceFlyingPicture(Vector3 position, Vector2 size, Quaternion rotation) const {
  movableTarget->SetSizeDelta(size);
  Transform& picture = movableTarget->GetTransform();
  // The position is local to the picture's parent, so that parent has to share the page's space,
  // in which the start and end were measured. The rotation is set in world space.
  picture.SetLocalPosition(position);
  picture.SetRotation(rotation);
}

// Acts on the first frame after opening and then unsubscribes, so later frames do not switch the
// terrain again.
void Page::OnThumbnailFrameReady() {
  preview360Manager->onFrameReady.Unsubscribe(this);
  if (!TerrainManager::instance()) return;
  TerrainManager::instance()->SwitchTerrain(TerrainManager::Terrain::PreviewDetailsWorld,
                                            CanvasBasedGrid::Instance->CompletedStartup);
}

void Page::StopPreview() const {
  if (preview360Manager) preview360Manager->Stop();
}

void Page::ClosePanel() {
  StopPreview();
  if (TerrainManager::instance())
    TerrainManager::instance()->SwitchTerrain(TerrainManager::WorldPreset, true);

  SetPointerEnabled(false);
  KavrinContentLoader::ContentUpdate.Unsubscribe(this);
  // Closing while a stream is being prepared cancels its download. Clearing the flag also keeps a
  // sound that still arrives from launching the player in `OnFrame`.
  if (std::exchange(isStreamClicked, false)) ContentDownloader::CancelDownload(shownId);
  detailViewParent->blocksRaycasts = false;
  detailImageForLerping->Owner().SetActive(true);

  StateController& states = *StateController::instance;
  // If another state has taken over meanwhile, finishing here would end that one instead.
  if (states.State() == StateController::eState::CONTENT_DETAIL) states.onSceneFinished();
}

void Page::OnFrame() {
  CanvasBasedPanel::OnFrame();
  if (!data) return;
  // Both are needed: a sound has arrived, and the viewer is still waiting for a stream.
  if (bDownloadCompletedStreaming && isStreamClicked) {
    ClickedPlayDownloadedButton();
    bDownloadCompletedStreaming = false;
  }
  // The flag is cleared before the refresh, so a change noted during it is kept for the next
  // frame.
  if (std::exchange(UpdateDownloadStateOfButtons, false)) SetDownloadStateOfButtons(false);
  if (std::exchange(updateDownloadStatus, false)) UpdateDownloadStatusQueued();
  EaseRing();
  // While a download is arriving, the ring takes a second step in each frame and so follows the
  // progress more quickly.
  if (IsArriving()) EaseRing();
}

bool Page::IsArriving() const {
  return cachedDownloadState == DownloadState::Downloading ||
         cachedDownloadState == DownloadState::SetToDownload;
}

// Stores the value for the shown film; `OnFrame` moves the ring.
void Page::DownloadProgressChanged(int contentId, float progress) {
  if (!IsShown(contentId)) return;
  lastCachedId = contentId;
  downloadProgress = progress;
}

void Page::DownloadStateChanged(int contentId, DownloadState contentState) {
  // Another film's change may move this one up the queue.
  updateDownloadStatus = true;
  if (!IsShown(contentId)) return;
  lastCachedId = contentId;
  cachedDownloadState = contentState;
  // The buttons change in the next `OnFrame`, not within the event.
  UpdateDownloadStateOfButtons = true;
}

void Page::DownloadAudioCompleted(int /*contentId*/) {
  // Whatever film it names: the player waits for a streamed film's own sound.
  bDownloadCompletedStreaming = true;
}

void Page::DownloadFailed(int contentId, const std::string& /*error*/) {
  // Otherwise the page would say for ever that it is preparing the stream.
  if (IsShown(contentId) && std::exchange(isStreamClicked, false)) ShowStreamState();
}

}  // namespace tolm

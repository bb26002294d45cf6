/*
 * Answers the presses on the page's buttons by passing the film's id to the loader, the downloader
 * or the home scene. Download, cancel and delete first check the page's state and do nothing when
 * it does not fit. `isStreamClicked` remembers how the film was asked for, so that the downloading
 * look they share offers the matching cancel button. Deleting takes two steps: the film goes only
 * once the question raised here is answered with yes.
 */
#include "analytics/core/CreskAPI.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "home/HomeSceneController.h"
#include "home/detail/CanvasBasedDetail.h"
#include "home/grid/CanvasBasedGrid.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/input/TolmInput.h"
#include "shell/network/NetworkChangeReceiverWrapper.h"

namespace tolm {

using Page = CanvasBasedDetail;

void Page::ClickedStreamButton() {
  isStreamClicked = true;
  KavrinContentLoader::Instance->PrepareStreaming(data->id);
  ShowDownloadingState();
}

void Page::ClickedDownloadButton() {
  isStreamClicked = false;
  // An update may start over a finished copy. Otherwise only an absent film, or one still being
  // cancelled, may be fetched, so a second press in SetToDownload does nothing.
  const bool isUpdate = cachedDownloadState == DownloadState::DownloadedWithUpdate;
  if (!isUpdate && cachedDownloadState != DownloadState::Canceling &&
      cachedDownloadState != DownloadState::NotDownloaded) {
    return;
  }
  if (isUpdate || data->updateNeeded) {
    TextMap values = creskProps;
    values.Remove("contentStrId");
    CreskAPI::analytics().ContentEvent("update", data->str_id.value_or(""), values);
  }
  KavrinContentLoader::Instance->DownloadContent(data->id);
  // Not left to the plug-in's message: a download that fails at once would never be seen to have
  // changed the state, and the buttons would stay at Cancel.
  cachedDownloadState = lastCheckedDownloadState = DownloadState::SetToDownload;
  ShowDownloadingState();
}

void Page::ClickedCancelDownloadButton() {
  isStreamClicked = false;
  if (!IsArriving()) return;
  // `lastCheckedDownloadState` is left behind, so that the next look at the buttons still takes
  // Canceling for a change.
  cachedDownloadState = DownloadState::Canceling;
  Downloader::CancelDownload(data->id);
  HomeSceneController::instance->CancelStreamingWaiting();
  ShowStreamState();
}

void Page::ClickedDeleteDownloadButton() {
  if (cachedDownloadState != DownloadState::DownloadedWithUpdate &&
      cachedDownloadState != DownloadState::Downloaded) {
    return;
  }
  // The handlers are static, so the page holds them only while its question is open; either answer
  // drops both.
  ErrorSystem::ErrorDownloadYesSelectedHandler.Subscribe(this,
                                                         &Page::DownloadAreYouSureYesSelected);
  ErrorSystem::ErrorDownloadNoSelectedHandler.Subscribe(this, &Page::DownloadAreYouSureNoSelected);
  ErrorSystem::ReportError(ErrorType::DownloadAreYouSure);
}

void Page::DownloadAreYouSureNoSelected() {
  ErrorSystem::ErrorDownloadYesSelectedHandler.Unsubscribe(this);
  ErrorSystem::ErrorDownloadNoSelectedHandler.Unsubscribe(this);
}

void Page::DownloadAreYouSureYesSelected() {
  DownloadAreYouSureNoSelected();
  if (!data) return;
  // Kept apart because the look-up below replaces `data`, possibly with null, while the grid still
  // needs the id.
  const int id = data->id;
  KavrinContentLoader::Instance->DeleteContent(id);
  data = KavrinContentLoader::Instance->getContentForId(id);
  if (data) ShowStreamState();

  // In the downloads category the page closes even with a network; elsewhere a remote film keeps
  // its page while the network check passes.
  const bool staysInGrid = data && data->isRemoteData &&
                           NetworkChangeReceiverWrapper::manualNetworkCheck() &&
                           CanvasBasedGrid::currCategoryId != Categories::DOWNLOADS;
  if (staysInGrid) return;
  // The question is still fading, and the grid would not move under it.
  TolmInput::SetErrorMode(false);
  HomeSceneController::instance->RequestCurrentPanelClosed();
  CanvasBasedGrid::Instance->IDToRemove = id;
}

void Page::ClickedPlayDownloadedButton() {
  SetButtonsInteractable(false);
  HomeSceneController::instance->RequestLaunchVideoPlayer(data->id,
                                                          CanvasBasedGrid::currCategoryId);
}

void Page::ClickedBackButton() { HomeSceneController::instance->RequestCurrentPanelClosed(); }

}  // namespace tolm

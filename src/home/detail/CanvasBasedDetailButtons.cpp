/*
 * Turns the film's download state into what the two buttons, the ring and the queue line show.
 * `SetDownloadStateOfButtons` picks one of three looks, stream, downloading or on the device, and
 * each of them ends in `ShowButtons`, which also raises the flags for a new layout. The queue line
 * is worked out apart from that, from the downloader's queue and the kind of network. The looks
 * read `data` without a check, so a film must be set before they are called.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "analytics/crash/CrashReports.h"
#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/downloads/Downloader.h"
#include "home/HomeSceneController.h"
#include "home/detail/CanvasBasedDetail.h"
#include "home/grid/CanvasBasedGrid.h"
#include "shell/flow/StateController.h"
#include "shell/text/LanguageManager.h"

namespace tolm {
namespace {

using NetworkState = NetworkLayout::NetworkState;

std::string QueueText(int place, int count) {
  const std::string format = LanguageManager::GetString(CanvasBasedDetail::DOWNLOADING);
  try {
    // A text that leaves out a number is shown as it stands.
    return fmt::format(fmt::runtime(format), place, count);
  } catch (const fmt::format_error& failure) {
    // A text with a placeholder such as {2} has no argument to match and throws. The failure is
    // reported, and the line still shows its numbers, as 2/5 for the second of five.
    CrashReports::Notify(
        std::invalid_argument(format + " does not contain {0} and {1} for formatting!"), failure);
    return fmt::format("{0}/{1}", place, count);
  }
}

NetworkState HowDownloadsTravel() {
  const auto reachability = StateController::InternetReachability();
  // The order decides: Wi-Fi wins over the setting, and with Wi-Fi only set the row waits for
  // Wi-Fi even when there is no network at all.
  if (reachability == NetworkReachability::ViaLocalAreaNetwork) return NetworkState::WIFI;
  if (Downloader::GetWiFiOnly()) return NetworkState::WAITING_FOR_WIFI;
  return reachability == NetworkReachability::NotReachable ? NetworkState::WAITING_FOR_NETWORK
                                                           : NetworkState::DATA;
}

}  // namespace

void CanvasBasedDetail::SetDownloadStateOfButtons(bool forceUpdate) {
  const DownloadState state = cachedDownloadState;
  // The download button sets both states to SetToDownload itself, so an unforced call right after
  // it stops here.
  if (!forceUpdate && state == lastCheckedDownloadState) return;
  lastCheckedDownloadState = state;

  // A film that is not downloaded but is awaited for streaming does not count as absent. Without
  // an update it falls through to the last branch, which leaves the buttons and the ring as they
  // are.
  const bool isPlainlyAbsent = state == DownloadState::NotDownloaded &&
                               !HomeSceneController::instance->streamingDownloadWaiting;
  if (IsArriving()) {
    ShowDownloadingState();
    downloadProgress = DownloadStateCache::Instance->GetCachedProgress(data->id);
  } else if (state == DownloadState::Downloaded) {
    ShowOnDeviceState(false);
  } else if (state == DownloadState::DownloadedWithUpdate ||
             (!isPlainlyAbsent && data->updateNeeded)) {
    // Tested before the cancelling case, so a cancelled download of a film with `updateNeeded`
    // comes back to Update and Delete, not to Stream and Download.
    ShowOnDeviceState(true);
  } else if (isPlainlyAbsent || state == DownloadState::Canceling) {
    if (!isPlainlyAbsent) downloadProgress = 0;
    ShowStreamState();
  } else {
    return;
  }
  // The ring starts from empty after each change of look, also in mid-download, and `EaseRing`
  // brings it up to `downloadProgress` again.
  circleFill->fillAmount = 0;
}

void CanvasBasedDetail::ShowStreamState() {
  const bool canStream = data->Ext().StreamingAvailable && ContentDownloader::CanStream();
  const bool canDownload = data->Ext().DownloadAvailable && ContentDownloader::CanDownload();
  ShowButtons(canStream ? &streamButtonHolder : nullptr,
              canDownload ? &downloadButtonHolder : nullptr, false);
}

void CanvasBasedDetail::ShowDownloadingState() {
  ShowButtons(nullptr, isStreamClicked ? &cancelStreamButtonHolder : &cancelButtonHolder, true);
}

void CanvasBasedDetail::ShowOnDeviceState(bool needsUpdate) {
  // Null when the film may not be downloaded: the update button is then hidden and Delete stands
  // alone.
  const ButtonInfo* update = data->Ext().DownloadAvailable ? &updateButtonHolder : nullptr;
  downloadProgress = 0;
  ShowButtons(needsUpdate ? update : &playButtonHolder, &deleteButtonHolder, false);
}

void CanvasBasedDetail::ShowButtons(const ButtonInfo* primary, const ButtonInfo* secondary,
                                    bool ring) {
  primaryButton->Owner().SetActive(primary != nullptr);
  if (primary) primary->Populate(*primaryButton);
  secondaryButton->Owner().SetActive(secondary != nullptr);
  if (secondary) secondary->Populate(*secondaryButton);
  circleFill->Owner().Parent()->SetActive(ring);
  UpdateDownloadStateOfButtons = updateDownloadStatus = true;
}

void CanvasBasedDetail::SetStateBackToMenuOnly() { ShowButtons(nullptr, nullptr, false); }

void CanvasBasedDetail::SetButtonsInteractable(bool interactable) const {
  primaryButton->interactable = secondaryButton->interactable = interactable;
}

void CanvasBasedDetail::UpdateDownloadStatusQueued() {
  const GridState gridState = CanvasBasedGrid::gridState;
  if (gridState != GridState::Panel && gridState != GridState::isTweeningToPanel) return;
  if (isStreamClicked) {
    queuedDownloadText->SetText(LanguageManager::GetString(PREPARING_STREAM));
    queuedDownloadText->Owner().SetActive(true);
    return;
  }
  // Counted from one for the reader: index 0 shows as 1, while an index of -1 gives 0 and hides
  // the line.
  const int place = Downloader::GetPositionOfDownloaderIndex(data->id) + 1;
  const int count = Downloader::GetNumberOfCurrentlyDownloadingItems();
  const bool isQueued = place > 0 && count > 0;
  if (isQueued) queuedDownloadText->SetText(QueueText(place, count));
  queuedDownloadText->Owner().SetActive(isQueued);
  networkQueuedLayout->SetState(isQueued ? HowDownloadsTravel() : NetworkState::DISABLED);
}

void CanvasBasedDetail::EaseRing() const {
  // The further the download, the more closely the ring follows it.
  const float pace = Lerp(Time::Delta(), 1.0f, downloadProgress);
  // With a frame of 0.02 s and a progress of 0.5 the pace is 0.51, so a ring at 0.2 moves to about
  // 0.35. At a progress of 1 it fills at once.
  circleFill->fillAmount = Lerp(circleFill->fillAmount, downloadProgress, pace);
}

}  // namespace tolm

// The component's life, its reports and what the download code asks of it.

#include "catalogue/legacy/cache/TolmCaching2.h"

#include <execinfo.h>

#include <span>

#include "catalogue/legacy/ShellCalls.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/engine/scene/Singleton.h"
#include "platform/host/DownloadRequestPlugin.h"
#include "shell/qa/AndroidStagingManager.h"

namespace tolm {
namespace {

constexpr const char* kLastAnnouncement = "LastAnnouncementID";

/// Return addresses, innermost first.
std::string StackTrace() {
  void* frames[16];
  // backtrace returns how many frames it filled, at most 16; the span leaves out the rest, which
  // hold no values.
  const std::size_t count = backtrace(frames, std::size(frames));
  return fmt::format("\n{}", fmt::join(std::span(frames, count), " "));
}

}  // namespace

void TolmCaching2::OnCreate() {
  // A second component stops here, so only the one in use sets the shared paths.
  if (!BecomeSingleton(instance, *this)) return;
  downloadPath = Paths::Data().native() + "/KAVRIN/downloads/videos/";
  iconPath = Paths::Data().native() + "/KAVRIN/downloads/icons/";
  FindCachedIcons();
}

// checkPermissions goes from 0 to 1 in the first frame and to 2 in the second, which starts the
// load. It then stays at 2, so this happens once.
void TolmCaching2::OnFrame() {
  // The first frame is left to the request for permission.
  if (checkPermissions < 2 && ++checkPermissions == 2) Start(Load(true));
}

void TolmCaching2::RefreshCache(bool _suppressErrors) {
  suppressErrors = _suppressErrors;
  // One refresh runs at a time: a call during it starts nothing, though it does change
  // suppressErrors. _RefreshCache clears the flag near its end.
  if (!std::exchange(refreshing, true)) Start(_RefreshCache());
}

Routine TolmCaching2::_RefreshCache() {
  ShellCalls::FadeOut(0.5f);
  // Drops the pictures but keeps the entries, so lookups by id still find the films when the load
  // begins.
  for (auto& [id, entry] : icons) entry.icon0 = entry.icon1 = nullptr;
  co_await Load(!AndroidStagingManager::StagingMode);
  while (VideoIconsCached < VideoCount) co_await EndOfFrame();
  RefreshCacheEvent.Raise();
  refreshing = false;
  ShellCalls::ReloadHome();
}

Routine TolmCaching2::ReportError(ErrorType type) {
  using enum ErrorType;
  Log::Info(fmt::format("Error : {}{}", ToString(type), StackTrace()));
  co_await Seconds(1);

  // Decides both the message and what is left to show. NoNetwork with one downloaded film becomes
  // NoNetworkWithDownloadedContent, and documents is refilled with downloadList alone; with no
  // download the type stays NoNetwork and documents stays empty.
  const bool hasDownloads = !downloadList->videoData.empty();
  if (type == Server404 || type == NoNetwork) {
    const bool offline = type == NoNetwork;
    NetworkActive = false;
    LastNetworkErrorState = offline ? NetworkErrorState::NoNetwork : NetworkErrorState::NoJson;
    if (hasDownloads)
      type = offline ? NoNetworkWithDownloadedContent : Server404WithDownloadedContent;
  }
  // Suppression hides only the message; the fallback below still runs.
  if (!suppressErrors) ShellCalls::ShowError(type);

  startupComplete = false;
  icons.clear();
  shown.clear();
  documents.clear();
  if (hasDownloads) {
    documents.push_back(downloadList);
    co_await MergeDownloadAndLiveJSONData(true);
  }
  LoadHomeScene();
}

void TolmCaching2::LoadHomeScene() {
  const DocumentPtr first = documents.empty() ? nullptr : documents.front();
  // Due when the stored id is another one. The id is stored only with announcement_showOnce, so
  // other announcements can come back on each pass through here.
  if (first && first->announcement_show &&
      Preferences().GetInt(kLastAnnouncement) != first->announcement_id) {
    ShellCalls::ShowMessage(first->announcement_title, first->announcement_description,
                            first->announcement_buttonA, first->announcement_buttonB,
                            first->announcement_buttonC);
    if (first->announcement_showOnce)
      Preferences().SetInt(kLastAnnouncement, first->announcement_id);
  }
  ShellCalls::GoHome();
}

std::optional<std::vector<int>> TolmCaching2::filteredIds() {
  return instance ? instance->filtered : std::nullopt;
}

std::string TolmCaching2::CurrentSDCardPath() {
  return Service<DownloadRequestPlugin>::Get().getExternalStorageDirectory();
}

VideoRecordPtr TolmCaching2::GetVideoData(int id) {
  const auto& downloads = instance->downloadedIds;
  return downloads.contains(id) ? downloads.at(id) : GetVideoDataOnline(id);
}

void TolmCaching2::RemoveVideo(int id) {
  instance->icons.erase(id);
  std::erase(instance->shown, id);
}

void TolmCaching2::RevertVideoData(int id) {
  if (!GetVideoDataExists(id) || !instance->IsShown(id)) return;
  const VideoRecordPtr record = GetVideoDataOnline(id);
  // Both go, so that a later error report does not offer the film as downloaded.
  if (record->isRemoteData) {
    instance->ForgetDownload(id);
    return record->RevertToRemoteData();
  }
  // Without remote data the film has nothing to go back to, so it leaves the list, the maps and
  // the grid. The list must be updated before ReportError reads it to tell whether downloads
  // remain.
  instance->DropFromDownloadList(id);
  RemoveVideo(id);
  ShellCalls::RemoveTile(id);
  if (videoIcons().empty()) instance->Start(instance->ReportError(ErrorType::Server404));
}

void TolmCaching2::SetDownloadData(int id, const TOLM_VIDEODATA& data) {
  if (!GetVideoDataExists(id) || !instance->IsShown(id)) return;
  const VideoRecordPtr record = GetVideoDataOnline(id);
  // A film under emergency_hide keeps its record as it is.
  if (!record->emergency_hide) record->MergeDownloadData(data, downloadPath);
}

}  // namespace tolm

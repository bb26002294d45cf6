// The queue and its worker.

#include "desktop/downloads/legacy/RequestQueue.h"

#include <algorithm>
#include <map>

#include "desktop/net/Address.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"

namespace tolm {

using namespace std::chrono_literals;

// Both queues work with the same access, network and patience. No thread starts here; the first
// accepted request does that.
RequestQueue::RequestQueue(std::shared_ptr<FilmLibrary> library, const NetworkAccessPtr& access,
                           const std::shared_ptr<const NetworkListeningInterface>& network,
                           Patience patience)
    : DownloadQueue(std::move(library), access, network, patience),
      requestAccess(access),
      link(network),
      requestPatience(patience) {}

void RequestQueue::downloadContent(const DownloadItem& item) {
  Enqueue({.item = item, .folder = FolderOf(item.contentId), .ownsFolder = true});
}

// The folder is the caller's, so ownsFolder stays false and a withdrawn request never has it
// removed.
void RequestQueue::downloadContent(const DownloadItem& item, const std::string& folder) {
  Enqueue({item, folder});
}

void RequestQueue::downloadStreamingAudio(const DownloadItem& item) {
  // The third value is onlyAudio, which puts the request ahead of the films; ownsFolder stays
  // false here too.
  Enqueue({item, StreamFolderOf(item.contentId), true});
}

void RequestQueue::Enqueue(Request request) {
  const int id = request.item.contentId;
  if (!IsOurs(request.folder / kRecord)) return Post("OnDownloadFailed", id, "FOLDER_NOT_ALLOWED");
  std::erase(request.item.urls, "");
  // The record's name is taken from the start, so a file that would be saved as "data.json" is
  // refused: emplace finds the empty address there, which differs. The same address listed twice
  // passes, and Fetch skips the second because its target exists by then.
  std::map<std::string, std::string> urlsByName = {{kRecord, ""}};
  for (const std::string& url : request.item.urls) {
    if (!Address::IsWeb(url)) return Post("OnDownloadFailed", id, "ADDRESS_NOT_ALLOWED");
    if (urlsByName.emplace(LocalName(url), url).first->second != url) {
      return Post("OnDownloadFailed", id, "SAME_FILE_NAME_TWICE");
    }
  }

  std::lock_guard lock(requestsLock);
  // A joinable fetcher means the worker is there already; after disconnectDownloadService the next
  // request starts a new one. As the last member, fetcher is destroyed first, which stops and
  // joins the worker while all that it uses still exists.
  if (!fetcher.joinable()) fetcher = std::jthread(std::bind_front(&RequestQueue::Serve, this));
  const auto same = [&](const RequestPtr& other) {
    return other->folder == request.folder && other->item.urls == request.item.urls;
  };
  // A request that is still waiting or running is not added twice, and no event is posted for the
  // repeat.
  if (std::ranges::any_of(requests, same)) return;
  // Audio goes to the front and films to the end, so audio always stands before films. NextRequest
  // relies on this when it looks at the front alone.
  const auto place = request.onlyAudio ? requests.begin() : requests.end();
  requests.insert(place, std::make_shared<Request>(std::move(request)));
  Post("OnDownloadAdded", id, fmt::to_string(static_cast<int>(ContentState::QUEUED)));
  requested.notify_all();
}

void RequestQueue::Withdraw(int id) {
  std::lock_guard lock(requestsLock);
  // One id may have several requests, with other folders or addresses. The pointer is a copy,
  // which keeps the request alive after it leaves the queue.
  while (const RequestPtr request = FindRequest(id)) {
    std::erase(requests, request);
    request->withdrawn = true;
    // The worker may be writing there, and tidies up itself.
    if (request != active) TidyAfter(*request);
  }
}

void RequestQueue::TidyAfter(const Request& request) const {
  // The request must have left the queue before this, or FindRequest would find it and the folder
  // would stay.
  if (!request.withdrawn || !request.ownsFolder || FindRequest(request.item.contentId)) return;
  std::error_code error;
  // If the look at the record fails, the film may be whole, so the folder is kept.
  if (!exists(request.folder / kRecord, error) && !error) remove_all(request.folder, error);
}

void RequestQueue::cancelDownload(int id) {
  Withdraw(id);
  DownloadQueue::cancelDownload(id);
}

void RequestQueue::Delete(int id) {
  Erase(id);
  DownloadQueue::Delete(id);
}

bool RequestQueue::pauseDownloads(bool allowBypassOfPause) {
  std::lock_guard lock(requestsLock);
  filmsHeld = true;
  // With the bypass, only films are held. A running download notices through its stop function,
  // and its request keeps its place.
  audioHeld = !allowBypassOfPause;
  return DownloadQueue::pauseDownloads(allowBypassOfPause);
}

void RequestQueue::resumeDownloads() {
  std::lock_guard lock(requestsLock);
  filmsHeld = audioHeld = false;
  requested.notify_all();
  DownloadQueue::resumeDownloads();
}

RequestQueue::RequestPtr RequestQueue::FindRequest(int id) const {
  const auto found =
      std::ranges::find(requests, id, [](const auto& request) { return request->item.contentId; });
  return found == requests.end() ? nullptr : *found;
}

DownloadPlugin::ContentState RequestQueue::getContentState(int id) const {
  std::lock_guard lock(requestsLock);
  if (const RequestPtr request = FindRequest(id)) {
    return request == active ? ContentState::DOWNLOADING : ContentState::QUEUED;
  }
  return completed.contains(id) ? ContentState::DOWNLOADED : DownloadQueue::getContentState(id);
}

DownloadPlugin::ServiceState RequestQueue::getServiceState() const {
  std::lock_guard lock(requestsLock);
  // The lock is not recursive, so what is called on the base class here must not come back to an
  // override that takes it.
  const ServiceState other = DownloadQueue::getServiceState();
  if (requests.empty() || other == ServiceState::DOWNLOADING) return other;
  return active ? ServiceState::DOWNLOADING : ServiceState::WAITING;
}

float RequestQueue::getProgress(int id) const {
  std::lock_guard lock(requestsLock);
  if (const RequestPtr request = FindRequest(id)) return request->progress;
  return completed.contains(id) ? 1 : DownloadQueue::getProgress(id);
}

int RequestQueue::getDownloadCount() const {
  std::lock_guard lock(requestsLock);
  return static_cast<int>(requests.size()) + DownloadQueue::getDownloadCount();
}

int RequestQueue::getPositionInQueue(int id) const {
  std::lock_guard lock(requestsLock);
  const auto found = std::ranges::find(requests, FindRequest(id));
  if (found == requests.end()) return DownloadQueue::getPositionInQueue(id);
  // These requests count after the other queue's: with two films there, the second request here is
  // at 3. The qualified call matters, as the override would lock again.
  return DownloadQueue::getDownloadCount() + static_cast<int>(found - requests.begin());
}

int RequestQueue::getActiveDownload() const {
  std::lock_guard lock(requestsLock);
  return active ? active->item.contentId : RunningFilm();
}

RequestQueue::RequestPtr RequestQueue::NextRequest() const {
  if (requests.empty() || !link->manualNetworkCheck()) return nullptr;
  const bool lacksWifi = getDownloadOverWifiOnly() && !link->isWifiConnected();
  // Missing Wi-Fi holds back films but not audio.
  const bool held = requests.front()->onlyAudio ? audioHeld : filmsHeld || lacksWifi;
  return held ? nullptr : requests.front();
}

void RequestQueue::Serve(const std::stop_token& ending) {
  HttpSession session(requestAccess);
  std::unique_lock lock(requestsLock);
  // The network does not wake us, so the wait has a limit.
  while (!ending.stop_requested()) {
    requested.wait_for(lock, ending, 250ms, [&] { return NextRequest() != nullptr; });
    // The request stays in the queue while it is active; Conclude or Withdraw takes it out.
    const RequestPtr request = active = NextRequest();
    if (!request) continue;
    Post("OnContentStateChanged", request->item.contentId,
         fmt::to_string(static_cast<int>(ContentState::DOWNLOADING)));
    // Fetch, its callbacks and fail each take the lock themselves, so it must be free here.
    lock.unlock();
    const auto fail = [&](const std::exception& error, const std::string& reason) {
      Log::Warning(
          fmt::format("film {} cannot be downloaded: {}", request->item.contentId, error.what()));
      std::lock_guard failing(requestsLock);
      Conclude(request, "OnDownloadFailed", reason);
    };
    // An exception that left the thread would end the process. The two specific types come first
    // because both derive from std::exception.
    try {
      Fetch(session, request, ending);
    } catch (const DownloadError& error) {
      fail(error, error.reason);
    } catch (const std::system_error& error) {
      fail(error, StorageReason(error));
    } catch (const std::exception& error) {
      fail(error, "BAD_REQUEST");
    }
    lock.lock();
    TidyAfter(*request);
    active = nullptr;
  }
}

void RequestQueue::Fetch(HttpSession& session, const RequestPtr& request,
                         const std::stop_token& ending) {
  const DownloadItem& item = request->item;
  // Besides a pause or lost network, newer audio at the front also stops this download. The
  // request then waits, and goes on from its partial file if that can be resumed.
  const auto stop = [&] {
    std::lock_guard lock(requestsLock);
    return ending.stop_requested() || NextRequest() != request;
  };
  for (std::size_t i = 0; i < item.urls.size(); ++i) {
    const std::filesystem::path target = request->folder / LocalName(item.urls[i]);
    if (!IsOurs(target))
      throw DownloadError("FOLDER_NOT_ALLOWED", "a link leads out of its folder");
    if (exists(target)) continue;
    const auto report = [&](float fraction) {
      // With four files, half of the third gives (2 + 0.5) / 4 = 0.625.
      const float progress = (i + fraction) / item.urls.size();
      std::lock_guard lock(requestsLock);
      // Steps under a hundredth are dropped, and so is any step back when a file starts over.
      if (progress < request->progress + 0.01f) return;
      request->progress = progress;
      Post("OnProgressChanged", item.contentId, fmt::format("{:.4f}", progress));
    };
    // Without a checksum, a partial file is resumed only if the server gave it a validator.
    const MediaFile file{.role = "file", .url = item.urls[i]};
    if (!FileDownload(session, file, target, requestPatience, {stop, report}).Run()) return;
  }

  // Under the lock, so that a film which is deleted just now does not get its record back.
  std::lock_guard lock(requestsLock);
  if (std::ranges::count(requests, request) == 0) return;
  // The record comes last, since its presence marks the film as downloaded.
  if (item.json)
    ReplaceFile(request->folder / kRecord, WithLocalNames(*item.json, request->folder));
  if (!request->onlyAudio) completed.insert(item.contentId);
  if (item.notification) Log::Info("Downloaded " + item.notification->title.value_or("a film"));
  Conclude(request, "OnDownloadCompleted", request->onlyAudio ? "true" : "false");
}

// The caller holds the lock. A request withdrawn meanwhile is no longer in the queue, so nothing
// is posted for it.
void RequestQueue::Conclude(const RequestPtr& request, const char* method,
                            const std::string& detail) {
  active = nullptr;
  if (std::erase(requests, request) > 0) Post(method, request->item.contentId, detail);
}

}  // namespace tolm

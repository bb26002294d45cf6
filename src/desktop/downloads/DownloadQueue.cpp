// The queue as its callers see it. The worker is in DownloadQueueWorker.cpp.

#include "desktop/downloads/DownloadQueue.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "desktop/net/Address.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/scene/Messages.h"

namespace tolm {

// `worker` is the last member, so its thread starts when all that it uses has been built.
DownloadQueue::DownloadQueue(std::shared_ptr<FilmLibrary> library, NetworkAccessPtr access,
                             std::shared_ptr<const NetworkListeningInterface> network,
                             Patience patience)
    : library(std::move(library)),
      access(std::move(access)),
      network(std::move(network)),
      patience(patience),
      settings(Paths::Data() / "downloads.json"),
      wifiOnly(settings.GetBool(kWifiOnlyKey)),
      worker(std::bind_front(&DownloadQueue::Work, this)) {}

// Swaps the shelf, the library's films and the queue as one step. The worker reads `shelf` without
// the mutex, so it is ended first and a new one started at the end.
void DownloadQueue::Open(const Shelf& newShelf) {
  if (newShelf == shelf) return;
  // Assigning an empty thread requests a stop and joins. The mutex must not be held here, as the
  // worker needs it to finish.
  worker = {};
  const bool first = std::exchange(shelf, newShelf) == Shelf();
  // The disk is read before the mutex is taken, so that callers asking for states do not wait for
  // it.
  const std::vector<FilmPtr> films = shelf.ReadFilms();
  const std::vector<FilmPtr> queue = shelf.ReadQueue();
  const std::vector<int> unfinished = shelf.Unfinished();
  shelf.DropOldStreams();

  std::lock_guard lock(mutex);
  // The old ids are gathered before the library and the jobs are replaced; afterwards they could
  // not be found.
  std::vector<int> affected = library->StoredIds();
  for (const JobPtr& job : jobs) affected.push_back(job->film->id);
  library->Open(shelf, films);
  jobs.clear();
  for (const FilmPtr& film : queue) {
    // The process may have ended between writing the record and writing the queue.
    const FilmPtr stored = library->Find(film->id).stored;
    // A queued film is taken up again only if nothing is stored or the queued edition is newer.
    if (!stored || film->IsNewerThan(*stored)) jobs.push_back(std::make_shared<Job>(Job{film}));
    affected.push_back(film->id);
  }
  // Every film with unfinished pieces or a record is tidied once, which clears up what an
  // interrupted run left behind.
  untidy = {unfinished.begin(), unfinished.end()};
  for (const FilmPtr& film : films) {
    untidy.insert(film->id);
    affected.push_back(film->id);
  }
  // The app remembers states by id, and the same ids now mean other films.
  if (!first) std::ranges::for_each(affected, std::bind_front(&DownloadQueue::PostState, this));
  Changed();
  worker = std::jthread(std::bind_front(&DownloadQueue::Work, this));
}

// States are noted before the new offer and compared after it, so the app hears only of stored
// films whose state changed, for instance from downloaded to downloaded with an update.
void DownloadQueue::Offer(std::vector<FilmPtr> films) {
  std::lock_guard lock(mutex);
  std::vector<std::pair<int, ContentState>> before;
  for (const int id : library->StoredIds()) before.emplace_back(id, StateOf(id));
  library->SetOffered(std::move(films));
  for (const auto& [id, state] : before) {
    if (StateOf(id) != state) PostState(id);
  }

  for (JobPtr& job : jobs) {
    const FilmPtr offered = library->Find(job->film->id).offered;
    // With the same files, or no offer at all, the job goes on undisturbed and keeps its progress.
    if (!offered || offered->Files() == job->film->Files()) continue;
    // A new object takes the old one's place in the queue. The worker compares jobs by pointer, so
    // a running download of the old files finds that it is no longer next and stops.
    job = std::make_shared<Job>(Job{offered, job->purpose});
    untidy.insert(offered->id);
    Changed();
  }
}

void DownloadQueue::SetOnFilmStored(std::function<void()> handler) {
  std::lock_guard lock(mutex);
  onFilmStored = std::move(handler);
}

// Queues a film to be kept. One that is already queued for that, or on the device and up to date,
// only has its state posted again.
void DownloadQueue::Add(int id) {
  std::lock_guard lock(mutex);
  streamed.erase(id);
  const Editions film = library->Find(id);
  if (FindJob(id, Purpose::Keep) || (film.IsOnDevice() && !film.NeedsUpdate()))
    return PostState(id);
  if (!film.offered) return Post("OnDownloadFailed", id, "NOT_IN_CATALOGUE");
  // The download includes the tracks, so a stream job for the same film gives way to it.
  Remove(FindJob(id, Purpose::Stream));
  Insert(film.offered, Purpose::Keep);
}

bool DownloadQueue::PrepareStream(int id) {
  // Asked before the mutex is taken, because it looks at files on the disk.
  if (isStreamingAudioDownloadComplete(id)) return true;
  std::lock_guard lock(mutex);
  const FilmPtr film = library->Find(id).offered;
  // A film that is queued to be kept does not count as streamed.
  if (!FindJob(id, Purpose::Keep)) streamed.insert(id);
  if (film && !FindJob(id, Purpose::Stream)) Insert(film, Purpose::Stream);
  return false;
}

// Streams go to the front, where `NextJob` looks for them: with A and B queued, streaming C gives
// C, A, B. A later stream goes before an earlier one.
void DownloadQueue::Insert(const FilmPtr& film, Purpose purpose) {
  const auto place = purpose == Purpose::Stream ? jobs.begin() : jobs.end();
  jobs.insert(place, std::make_shared<Job>(Job{film, purpose}));
  Post("OnDownloadAdded", film->id, fmt::to_string(static_cast<int>(StateOf(film->id))));
  Changed();
}

// With both jobs present only the stream is cancelled, and a second call takes the download. Only
// a download marks the folder untidy. The message is posted even if nothing was queued.
void DownloadQueue::cancelDownload(int id) {
  std::lock_guard lock(mutex);
  const JobPtr stream = FindJob(id, Purpose::Stream);
  const JobPtr job = stream ? stream : FindJob(id, Purpose::Keep);
  if (job && !stream) untidy.insert(id);
  Remove(job);
  Post("OnDownloadCanceled", id);
}

// Forgets the film in memory; its files go later, when the worker tidies the ids in `untidy`.
void DownloadQueue::Delete(int id) {
  std::lock_guard lock(mutex);
  streamed.erase(id);
  Remove(FindJob(id, Purpose::Keep));
  library->Forget(id);
  untidy.insert(id);
  Changed();
  Post("OnContentDeleted", id);
  // A sideloaded film may have hidden a downloaded one.
  if (library->Find(id).IsOnDevice()) PostState(id);
}

// Compares pointers. The queue holds no null, so the unchecked result of `FindJob` may be passed
// in.
void DownloadQueue::Remove(const JobPtr& job) {
  if (std::erase(jobs, job) > 0) Changed();
}

// Wakes the worker to save the queue and the setting, and to choose its next job anew. Called with
// the mutex held.
void DownloadQueue::Changed() {
  unsaved = true;
  wake.notify_all();
}

bool DownloadQueue::pauseDownloads(bool allowBypassOfPause) {
  std::lock_guard lock(mutex);
  // True if nothing was paused before this call; a second pause can still change the kind but
  // returns false.
  return std::exchange(pause, allowBypassOfPause ? Pause::AllButStreams : Pause::All) ==
         Pause::None;
}

void DownloadQueue::resumeDownloads() {
  std::lock_guard lock(mutex);
  pause = Pause::None;
  wake.notify_all();
}

void DownloadQueue::setDownloadOverWifiOnly(bool value) {
  std::lock_guard lock(mutex);
  wifiOnly = value;
  Changed();
}

DownloadQueue::JobPtr DownloadQueue::FindJob(int id, Purpose purpose) const {
  const auto found = std::ranges::find_if(
      jobs, [&](const JobPtr& job) { return job->film->id == id && job->purpose == purpose; });
  return found == jobs.end() ? nullptr : *found;
}

/// A film can be queued for both purposes at once; its download is then the one that shows.
DownloadQueue::JobPtr DownloadQueue::ShownJob(int id) const {
  const JobPtr download = FindJob(id, Purpose::Keep);
  return download ? download : FindJob(id, Purpose::Stream);
}

// A job takes precedence over what is stored, so a film whose update is queued shows as queued and
// not as downloaded with an update.
DownloadPlugin::ContentState DownloadQueue::StateOf(int id) const {
  using enum ContentState;
  if (const JobPtr job = ShownJob(id)) return job == running ? DOWNLOADING : QUEUED;
  const Editions film = library->Find(id);
  if (film.NeedsUpdate()) return DOWNLOADED_WITH_UPDATE;
  return film.IsOnDevice() ? DOWNLOADED : NOT_SET_TO_DOWNLOAD;
}

DownloadPlugin::ContentState DownloadQueue::getContentState(int id) const {
  std::lock_guard lock(mutex);
  return StateOf(id);
}

DownloadPlugin::ServiceState DownloadQueue::getServiceState() const {
  std::lock_guard lock(mutex);
  return serviceState;
}

float DownloadQueue::getProgress(int id) const {
  std::lock_guard lock(mutex);
  if (const JobPtr job = ShownJob(id)) return job->progress;
  // Without a job, a film that needs an update counts as 0, not 1.
  return StateOf(id) == ContentState::DOWNLOADED ? 1 : 0;
}

int DownloadQueue::RunningFilm() const {
  std::lock_guard lock(mutex);
  return running ? running->film->id : -1;
}

int DownloadQueue::getDownloadCount() const {
  std::lock_guard lock(mutex);
  return static_cast<int>(jobs.size());
}

int DownloadQueue::getPositionInQueue(int id) const {
  std::lock_guard lock(mutex);
  // Without a job this searches for null, finds nothing and gives -1. Positions start at 0 and
  // count streams too.
  const auto found = std::ranges::find(jobs, ShownJob(id));
  return found == jobs.end() ? -1 : static_cast<int>(found - jobs.begin());
}

// Each id is followed by a comma, the last one included: "3,7,". A stored film whose update is
// queued appears once, because the second loop skips it.
std::string DownloadQueue::getAllDownloads() const {
  std::lock_guard lock(mutex);
  std::string ids;
  for (const int id : library->StoredIds()) ids += fmt::format("{},", id);
  for (const JobPtr& job : jobs) {
    const int id = job->film->id;
    if (job->purpose == Purpose::Keep && !library->Find(id).stored) ids += fmt::format("{},", id);
  }
  return ids;
}

// Takes no mutex, so `PrepareStream` can call it before locking. A film on the device or not
// offered has nothing to fetch and counts as complete, as do tracks that are not on the web.
bool DownloadQueue::isStreamingAudioDownloadComplete(int id) const {
  const Editions film = library->Find(id);
  if (film.IsOnDevice() || !film.offered) return true;
  const Shelf current = library->CurrentShelf();
  return std::ranges::all_of(film.offered->tracks, [&](const MediaFile& track) {
    std::error_code ignored;
    return !Address::IsWeb(track.url) ||
           is_regular_file(current.StreamPathOf(*film.offered, track), ignored);
  });
}

bool DownloadQueue::isStreaming(int id) const {
  std::lock_guard lock(mutex);
  return streamed.contains(id);
}

void DownloadQueue::PostState(int id) const {
  Post("OnContentStateChanged", id, fmt::to_string(static_cast<int>(StateOf(id))));
}

// The receiver gets one string: "7;2" for film 7 with detail 2, or just "7" without a detail.
void DownloadQueue::Post(const char* method, int id, const std::string& detail) {
  Messages::Post(kReceiver, method, fmt::format("{}{}{}", id, detail.empty() ? "" : ";", detail));
}

}  // namespace tolm

// The queue's worker: it fetches the films and keeps the disk in step with the queue.

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <system_error>
#include <utility>

#include "desktop/downloads/DownloadQueue.h"
#include "desktop/net/WholeFile.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/Messages.h"

namespace tolm {
namespace {

using namespace std::chrono_literals;

constexpr auto kReportInterval = 100ms;
constexpr auto kNetworkCheckInterval = 250ms;

/// Each file's share of the progress: by size, or by a guess unless all sizes are known.
std::vector<double> Shares(const std::vector<MediaFile>& files) {
  const bool sized =
      std::ranges::all_of(files, [](const auto& file) { return file.size.has_value(); });
  std::vector<double> shares;
  for (const MediaFile& file : files) {
    shares.push_back(sized ? static_cast<double>(*file.size) : file.role == "video" ? 40 : 1);
  }
  const double sum = std::reduce(shares.begin(), shares.end());
  for (double& share : shares) share /= sum;
  return shares;
}

/// Only a file that is whole and checked ever gets a target's name. Anything else there, such as a
/// folder, a pipe or a link to a device, is in the way of the file, and goes.
bool IsInPlace(const std::filesystem::path& target) {
  if (is_regular_file(target)) return true;
  std::filesystem::remove_all(target);
  return false;
}

/// A chore that fails is no reason to leave the others undone.
void Try(const std::function<void()>& chore) {
  try {
    chore();
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("the downloads folder cannot be written: {}", error.what()));
  }
}

}  // namespace

const char* DownloadQueue::StorageReason(const std::system_error& error) {
  const int code = error.code().value();
  const bool full = code == ENOSPC || code == EDQUOT || code == EFBIG;
  return full ? "INSUFFICIENT_STORAGE" : "STORAGE_ERROR";
}

DownloadQueue::JobPtr DownloadQueue::NextJob() const {
  if (jobs.empty() || pause == Pause::All || !network->manualNetworkCheck()) return nullptr;
  // Streams stand first. Wi-Fi only does not hold them up: the person chose to stream just now.
  if (jobs.front()->purpose == Purpose::Stream) return jobs.front();
  const bool held = pause != Pause::None || (wifiOnly && !network->isWifiConnected());
  return held ? nullptr : jobs.front();
}

void DownloadQueue::Work(const std::stop_token& ending) {
  HttpSession session(access);
  std::unique_lock lock(mutex);
  while (true) {
    DoChores(lock);
    if (ending.stop_requested()) return;

    running = NextJob();
    using enum ServiceState;
    const ServiceState state = running ? DOWNLOADING : jobs.empty() ? INACTIVE : WAITING;
    if (std::exchange(serviceState, state) != state) {
      Messages::Post(kReceiver, "OnServiceStateChanged", fmt::to_string(static_cast<int>(state)));
    }
    if (!running) {
      const auto due = [&] { return unsaved || NextJob(); };
      // The network does not wake us, so it is looked at while something waits for it.
      wake.wait_for(lock, ending, jobs.empty() ? 1h : kNetworkCheckInterval, due);
      continue;
    }

    const JobPtr job = running;
    PostState(job->film->id);
    lock.unlock();
    Run(session, job, ending);
    lock.lock();
    running = nullptr;
    if (std::ranges::count(jobs, job) > 0) PostState(job->film->id);
  }
}

void DownloadQueue::DoChores(std::unique_lock<std::mutex>& lock) {
  while (std::exchange(unsaved, false)) {
    std::vector<FilmPtr> queue;
    for (const JobPtr& job : jobs) {
      if (job->purpose == Purpose::Keep) queue.push_back(job->film);
    }
    std::vector<std::function<void()>> chores = {[&] {
      if (settings.GetBool(kWifiOnlyKey) != wifiOnly) settings.SetBool(kWifiOnlyKey, wifiOnly);
    }};
    if (shelf != Shelf()) {
      chores.push_back([&] { shelf.WriteQueue(queue); });
      for (const int id : std::exchange(untidy, {})) {
        const JobPtr job = FindJob(id, Purpose::Keep);
        chores.push_back(std::bind_front(&Shelf::Tidy, &shelf, id, library->Find(id).stored,
                                         job ? job->film : nullptr));
      }
    }
    lock.unlock();
    std::ranges::for_each(chores, Try);
    lock.lock();
  }
}

void DownloadQueue::Run(HttpSession& session, const JobPtr& job, const std::stop_token& ending) {
  // Once stopped it stays so, even if the pause is over by the time it is asked again.
  bool stopped = false;
  const auto stop = [&] {
    std::unique_lock lock(mutex);
    if (!stopped && NextJob() == job) DoChores(lock);
    return stopped = stopped || ending.stop_requested() || NextJob() != job;
  };
  try {
    if (FetchFiles(session, *job, stop)) Finish(job);
  } catch (const DownloadError& error) {
    Fail(job, error.reason, error.what(), error.worthResuming);
  } catch (const std::system_error& error) {
    Fail(job, StorageReason(error), error.what());
  }
}

bool DownloadQueue::FetchFiles(HttpSession& session, Job& job, const std::function<bool()>& stop) {
  const Film& film = *job.film;
  const bool keep = job.purpose == Purpose::Keep;
  const std::vector<MediaFile> files = keep ? film.Files() : film.tracks;
  const std::vector<double> shares = Shares(files);
  double done = 0;
  // An update's new files take names of their own and pass the same checks as a first download's,
  // all before its record is written; only then does `Finish` let the old edition's files go.
  for (std::size_t i = 0; i < files.size(); done += shares[i++]) {
    const auto target = keep ? shelf.PathOf(film, files[i]) : shelf.StreamPathOf(film, files[i]);
    if (IsInPlace(target)) continue;
    const auto progress = [&](float fraction) { Report(job, done + shares[i] * fraction); };
    if (!FileDownload(session, files[i], target, patience, {stop, progress}).Run()) return false;
  }
  if (!keep) return true;

  // A film plays without its pictures, so their failures are only logged.
  for (const MediaFile& picture : film.Pictures()) {
    const auto target = shelf.PathOf(film, picture);
    if (!IsInPlace(target)) {
      FetchWholeFile(session, picture.url, target, Expect::Picture, kNoLimitOnTheWhole, stop);
    }
  }
  if (stop()) return false;
  shelf.WriteRecord(film);
  return true;
}

void DownloadQueue::Report(Job& job, float progress) {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastReport < kReportInterval) return;
  lastReport = now;
  std::lock_guard lock(mutex);
  job.progress = std::min(progress, 1.0f);
  if (ShownJob(job.film->id).get() != &job) return;
  Post("OnProgressChanged", job.film->id, fmt::format("{:.4f}", job.progress));
}

void DownloadQueue::Finish(const JobPtr& job) {
  std::lock_guard lock(mutex);
  const int id = job->film->id;
  const bool keep = job->purpose == Purpose::Keep;
  // This removes the edition that an update replaced, or undoes a download cancelled just now.
  if (keep) untidy.insert(id);
  Changed();
  if (std::erase(jobs, job) == 0) return;

  if (keep) {
    library->Store(job->film);
    if (onFilmStored) onFilmStored();
  } else {
    PostState(id);
  }
  Post("OnDownloadCompleted", id, keep ? "false" : "true");
}

void DownloadQueue::Fail(const JobPtr& job, const std::string& reason, const std::string& detail,
                         bool worthResuming) {
  const int id = job->film->id;
  Log::Warning(fmt::format("film {} cannot be downloaded: {}", id, detail));
  std::lock_guard lock(mutex);
  if (std::ranges::count(jobs, job) == 0) return;
  // After trouble with the server the pieces stay for another try, until the app starts again.
  if (job->purpose == Purpose::Keep && !worthResuming) untidy.insert(id);
  Remove(job);
  Post("OnDownloadFailed", id, reason);
  // The app takes a failure to mean that the film is not there, but a failed update leaves it.
  if (StateOf(id) != ContentState::NOT_SET_TO_DOWNLOAD) PostState(id);
}

}  // namespace tolm

/*
 * Simulates the network, the download queue and the film catalogue in memory. Download calls
 * change the queue and post messages to the receiver object, while catalogue calls answer through
 * a registered listener. `FakeContent` keeps no download state: it asks `FakeDownloads` whether a
 * film is local, and starts downloads there. Nothing advances by itself, so a test moves a
 * download on with `Progress`, `Complete` or `Fail`.
 */
#include "support/FakeCatalogue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/DownloadStateCache.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/scene/Messages.h"

namespace tolm {
namespace {

using enum DownloadPlugin::ContentState;

// Joins the fields with semicolons into one text: `Progress(7, 0.5f)` sends "7;0.5".
template <class... Fields>
void Post(const char* method, const Fields&... fields) {
  const std::vector<std::string> texts = {fmt::to_string(fields)...};
  Messages::Post(DownloadPlugin::kReceiver, method, fmt::to_string(fmt::join(texts, ";")));
}

}  // namespace

void FakeNetwork::Change(bool nowConnected) {
  connected = nowConnected;
  // `connected` changes even before `start` or after `stop`, so a manual check sees it although
  // the listener hears nothing.
  if (started && listener) listener->onNetworkStateChanged(connected);
}

void FakeHttpManager::downloadFile(const std::string& url, const std::filesystem::path& target) {
  if (files.contains(url)) ReplaceFile(target, files.at(url));
}

void FakeDownloads::Add(int id) {
  // A film already queued keeps its place. Queueing comes before the message, whose state is read
  // from the queue: DOWNLOADING for the first film, QUEUED for those behind it.
  if (getPositionInQueue(id) < 0) queue.push_back(id);
  Post("OnDownloadAdded", id, static_cast<int>(getContentState(id)));
}

void FakeDownloads::Progress(int id, float fraction) {
  progress[id] = fraction;
  Post("OnProgressChanged", id, fraction);
}

void FakeDownloads::Complete(int id) {
  // A download for streaming fetches just the sound, so the film does not become local.
  if (!isStreaming(id)) states[id] = DOWNLOADED;
  lackingSound.erase(id);
  Post("OnDownloadCompleted", id, isStreaming(id));
  // Removal comes last, so the completion is posted before the message about the next film in the
  // queue.
  Remove(id);
}

void FakeDownloads::Fail(int id, const std::string& error) {
  Post("OnDownloadFailed", id, error);
  Remove(id);
}

void FakeDownloads::Delete(int id) {
  states.erase(id);
  Post("OnContentDeleted", id);
  Remove(id);
}

void FakeDownloads::cancelDownload(int id) {
  Post("OnDownloadCanceled", id);
  Remove(id);
}

void FakeDownloads::Remove(int id) {
  // Must be read before the erasure. With 3 and 5 queued, removing 3 announces 5, while removing 5
  // announces nothing.
  const bool wasRunning = getPositionInQueue(id) == 0;
  std::erase(queue, id);
  progress.erase(id);
  if (wasRunning && !queue.empty()) Post("OnContentStateChanged", queue.front(), 0);
}

// Answers true only when this call did the pausing.
bool FakeDownloads::pauseDownloads(bool) { return !std::exchange(paused, true); }

DownloadPlugin::ContentState FakeDownloads::getContentState(int id) const {
  // The queue takes precedence over `states`, so a downloaded film that is being fetched again
  // reports its place in the queue.
  if (const int place = getPositionInQueue(id); place >= 0) return place ? QUEUED : DOWNLOADING;
  return states.contains(id) ? states.at(id) : NOT_SET_TO_DOWNLOAD;
}

DownloadPlugin::ServiceState FakeDownloads::getServiceState() const {
  if (queue.empty()) return ServiceState::INACTIVE;
  return paused ? ServiceState::WAITING : ServiceState::DOWNLOADING;
}

int FakeDownloads::getPositionInQueue(int id) const {
  const auto found = std::ranges::find(queue, id);
  return found == queue.end() ? -1 : static_cast<int>(found - queue.begin());
}

std::string FakeDownloads::getAllDownloads() const {
  if (allDownloads) return *allDownloads;
  std::string ids;
  for (const auto& [id, state] : states) {
    // Relies on the order of the enum's values, as `isLocal` does. With film 2 awaiting an update
    // and film 5 queued, the list is "2,5,", with the comma at the end.
    if (state >= DOWNLOADED_WITH_UPDATE) ids += fmt::format("{},", id);
  }
  for (const int id : queue) ids += fmt::format("{},", id);
  return ids;
}

void FakeContent::AddFilms(int count) {
  for (int id = 1; id <= count; ++id) {
    // The third field is a fragment of JSON without braces, which `getContentDisplayData` wraps
    // and merges.
    films.push_back({id, fmt::format("Film {}", id), fmt::format(R"("str_id": "film-{}")", id)});
  }
}

FakeFilm FakeContent::Film(int id) const {
  const auto found = std::ranges::find(films, id, &FakeFilm::id);
  // An unknown film comes back with id 0, which `isLink` and `getContentDisplayData` test for.
  return found == films.end() ? FakeFilm{.video = ""} : *found;
}

void FakeContent::Deliver() {
  std::vector<std::string> records;
  for (const FakeFilm& film : films) records.push_back(getContentDisplayData(film.id));
  if (listener) listener->onContentUpdated(fmt::format("[{}]", fmt::join(records, ",")));
}

bool FakeContent::setContentLoadingType(const std::string& type) {
  // Recorded for the test to read; `loadingType`, which the getter answers, stays as it was.
  requestedType = type;
  return true;
}

void FakeContent::reloadAllContent(bool force) {
  // Recorded even when `answers` is off, so a test can count requests that get no reply.
  reloads.push_back(force);
  if (answers) Deliver();
}

void FakeContent::fetchConfigurationData() {
  if (answers && listener) listener->onConfigurationUpdated(configuration);
}

std::string FakeContent::getCategoriesSerialized() const {
  if (!categories.empty()) return categories;
  std::vector<int> ids;
  for (const FakeFilm& film : films) ids.push_back(film.id);
  // Doubled braces are literal ones to the formatter. Films 1 and 2 give "content_ids": [1,2].
  return fmt::format(
      R"({{"display": [1, -1], "categories": [{{"id": 1, "title": "All", "content_ids": [{}]}}]}})",
      fmt::join(ids, ","));
}

std::string FakeContent::getContentDisplayData(int id) const {
  const FakeFilm film = Film(id);
  if (film.id == 0) return "";
  nlohmann::json record = {{"id", id},
                           {"title", film.title},
                           {"local_flag", isLocal(id)},
                           {"remote_data_flag", isLink(id)},
                           {"update_flag", checkForContentUpdate(id)},
                           {"content_location", isLocal(id) ? "local" : "remote"}};
  // Merged last, so a film's own JSON can override any field above, such as the title.
  record.update(nlohmann::json::parse("{" + film.json + "}"));
  return record.dump();
}

bool FakeContent::isLocal(int id) const {
  return downloads.states.contains(id) && downloads.states.at(id) >= DOWNLOADED_WITH_UPDATE;
}

bool FakeContent::checkForContentUpdate(int id) const {
  return isLocal(id) && downloads.states.at(id) == DOWNLOADED_WITH_UPDATE;
}

std::optional<std::string> FakeContent::Get360StaticImagesForContent(int id) const {
  return Film(id).stills;
}

bool FakeContent::prepareStreaming(int id) {
  prepared.push_back(id);
  // While the sound is lacking, false tells the caller to wait for the download. `Complete` clears
  // the lack, so a later call answers true.
  if (downloads.isStreamingAudioDownloadComplete(id)) return true;
  downloads.streaming.insert(id);
  downloads.Add(id);
  return false;
}

void FakeContent::downloadContent(int id) {
  // A full download replaces an earlier streaming one; with the mark left in place, `Complete`
  // would not record the film as downloaded.
  downloads.streaming.erase(id);
  // The film was not added here, so the failure is posted without an `OnDownloadAdded` before it.
  if (downloads.refused.contains(id)) return downloads.Fail(id, "NOT_IN_CATALOGUE");
  downloads.Add(id);
}

void FakeContent::deleteContent(int id) {
  // Deleting first lets the delivered records show the film as no longer local.
  downloads.Delete(id);
  Deliver();
}

FakeCatalogue::FakeCatalogue()
    : network(Provide<NetworkListeningInterface, FakeNetwork>()),
      capabilities(Provide<CapabilityChecker, FakeCapabilities>()),
      http(Provide<HttpManager, FakeHttpManager>()),
      downloads(Provide<DownloadPlugin, FakeDownloads>()),
      content(Provide<ContentPlugin, FakeContent>(downloads)) {}

void FakeCatalogue::BuildObjects() {
  SceneObject::Create("KavrinContentLoader").Add<KavrinContentLoader>();
  // The object must bear this name, since `Post` addresses its messages to it.
  SceneObject::Create(DownloadPlugin::kReceiver).Add<ContentDownloader>();
  SceneObject::Create("DownloadStateCache").Add<DownloadStateCache>();
}

}  // namespace tolm

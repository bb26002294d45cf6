/*
 * Simulates a catalogue back end in memory. The constructor makes the films from one JSON
 * template, and a download is just a flag that `update` turns into rising progress, one step a
 * call. State and progress go out through the `DownloaderGlobals` events, while the records go as
 * a whole list to the listener, which must be set before a reload. That list shares its records
 * with `fakeContent`, so later changes show in both.
 */
#include "catalogue/legacy/sample/KavrinContentLoaderSample.h"

#include <random>

#include "catalogue/downloads/Downloader.h"

namespace tolm {
namespace {

using State = DownloaderGlobals::DownloadState;

constexpr int kFilmCount = 50;
// A step per call, not per second: a download from zero takes about a hundred calls of `update`,
// whatever the frame rate.
constexpr float kProgressPerFrame = 0.01f;
// A marker that `loadImage` compares against, not the path of a file.
constexpr const char* kBlackPath = "black";

void RaiseState(int id, State state) {
  DownloaderGlobals::Del_OnContentStateChanged.Raise(id, state);
}

}  // namespace

KavrinContentLoaderSample::KavrinContentLoaderSample()
    : jsonBegin(R"({"id":)"), jsonEnd(R"(,
  "title": "Above the Snow Line",
  "description": "A \u26f7\ufe0f\ud83c\udff3\ufe0f\ud83c\udf08 skier sets out at dawn. Ride along.",
  "coming_soon": false, "coming_soon_badge": "COMING SOON", "new_release_badge": "",
  "playback": "concurrent", "content_location": "Downloaded",
  "remote_data_flag": true, "local_flag": true, "update_flag": false,
  "audio_sample_rate": 48000, "author": "Tolm", "warning": "",
  "expiration_date": null, "release_date": null, "subtitles": [], "titleImages": [],
  "images": [{"link": "https://films.example/sample/thumb.jpg", "type": "u_thumb_main"}],
  "ext": {"content_descriptor": null, "download_available": true, "download_url": null,
          "emergency_hide": false, "priority": 0, "stream_available": true, "allow_keep": true,
          "region_blacklist": [], "region_whitelist": []}
})") {
  for (int id = 0; id < kFilmCount; ++id) {
    const auto record = DisplayContent::Deserialize(jsonBegin + std::to_string(id) + jsonEnd);
    // True for 1, 4, 7 and so on up to 49, which makes seventeen films.
    const bool downloaded = id % 3 == 1;
    if (downloaded) downloadedList.push_back(id);
    // A film that is not downloaded gets its own id as path, so `loadImage` gives it a colour
    // drawn from that id.
    record->imagesDict = {{ImageType::MAIN, downloaded ? kBlackPath : std::to_string(id)}};
    // Film 4 is local by the rule above already, so the range adds only 3 and 5. Film 3 is the one
    // that starts with an update waiting.
    record->isLocal = downloaded || (id >= 3 && id <= 5);
    record->updateNeeded = id == 3;
    fakeContent[id] = record;
  }
}

void KavrinContentLoaderSample::update() {
  for (const auto& [id, record] : fakeContent) {
    // Indexing adds a false entry for a film nobody has asked to download, so a missing id needs
    // no case of its own.
    if (!downloadFake[id]) continue;
    float& progress = downloadProgress[id];
    progress += kProgressPerFrame;
    DownloaderGlobals::Del_OnProgressChanged.Raise(id, progress);
    if (progress <= 1) continue;
    // Progress rests at 1, so downloading the film again without deleting it ends on the next call
    // of `update`.
    progress = 1;
    downloadFake[id] = false;
    record->isLocal = record->updateNeeded = true;
    // Raised after the record has changed, so a subscriber that asks `isLocal` from the event
    // already gets true.
    RaiseState(id, State::Downloaded);
    ReloadAllContent(false);
  }
}

std::optional<std::string> KavrinContentLoaderSample::Get360StaticImages(int) {
  return "https://films.example/sample/still.jpg";
}

TexturePtr KavrinContentLoaderSample::loadImage(const std::string& path) {
  if (path == kBlackPath) return Texture::FromColor({0, 0, 0, 1});
  // Seeding with the path's hash gives the same path the same colour throughout a run.
  std::mt19937_64 generator(std::hash<std::string>()(path));
  std::uniform_real_distribution<float> draw;
  return Texture::FromColor({draw(generator), draw(generator), draw(generator), 1});
}

void KavrinContentLoaderSample::ReloadAllContent(bool) {
  std::vector<DisplayContentPtr> records;
  // The map is ordered, so the films go out by rising id.
  for (const auto& [id, record] : fakeContent) records.push_back(record);
  listener->onContentUpdate(std::move(records));
}

// Builds a new list on each call and keeps it for `GetCategoryData`, which answers with nothing
// until this has run once. The lookup table is filled last, when all the categories are in.
CategoriesPtr KavrinContentLoaderSample::GetCategories() {
  const auto list = std::make_shared<Categories>();
  const auto add = [&](int id, const char* title, const std::vector<int>& films) {
    list->categories.push_back({.contentIds = films, .title = title, .id = id});
    list->display.push_back(id);
  };
  // Film 100 lies outside the ids 0 to 49 made above, so `updateContent` gives null for it.
  const std::vector<int> mixed = {14, 21, 16, 6, 1, 22, 5, 9, 100, 33, 34, 35, 36, 37};
  std::vector<int> all;
  for (const auto& [id, record] : fakeContent) all.push_back(id);

  add(3, "New Releases", {6, 3, 8, 10, 20});
  add(10, "Animated", mixed);
  add(21, "Horror\u26F7\uFE0F\U0001F3F3\uFE0F\U0001F308", mixed);
  add(8, "Music", mixed);
  add(1, "Documentary", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 50, 56, 58, 59, 60, 71, 28, 33, 44});
  add(4, "Experimental", {1, 2, 3});
  add(Categories::ALL, "All", all);
  add(Categories::DOWNLOADS, "Downloaded", downloadedList);
  list->PopulateLookupTable();
  return categories = list;
}

std::vector<int> KavrinContentLoaderSample::GetCategoryData(int categoryId) {
  if (!categories || !categories->categoryLookupTable.contains(categoryId)) return {};
  return categories->categoryLookupTable.at(categoryId).contentIds;
}

DisplayContentPtr KavrinContentLoaderSample::updateContent(int id) {
  return fakeContent.contains(id) ? fakeContent.at(id) : nullptr;
}

void KavrinContentLoaderSample::DeleteContent(int id) {
  if (!fakeContent.contains(id)) return;
  fakeContent.at(id)->isLocal = false;
  // Without this a new download would go on from the old progress.
  downloadProgress[id] = 0;
  RaiseState(id, State::NotDownloaded);
  ReloadAllContent(false);
}

// Only sets the flag; `update` does the rest. After a cancel at 0.4 the next step reports about
// 0.41.
void KavrinContentLoaderSample::DownloadContent(int contentId) {
  downloadFake[contentId] = true;
  RaiseState(contentId, State::Downloading);
}

void KavrinContentLoaderSample::cancelDownload(int id) {
  downloadFake[id] = false;
  if (DownloaderGlobals::Del_OnContentStateChanged.HasSubscribers()) {
    RaiseState(id, Downloader::GetDownloadState(id));
  }
}

bool KavrinContentLoaderSample::Flag(int id, bool DisplayContent::*flag) const {
  // The test for the id comes first, so an unknown film gives false and `at` cannot throw. The
  // dereference binds tighter than `.*`, so the flag is read from the record and not from the
  // pointer.
  return fakeContent.contains(id) && *fakeContent.at(id).*flag;
}

}  // namespace tolm

// Merging the catalogue with the downloaded films, and choosing what is shown.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/downloads/Downloader.h"
#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/records/Dates.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {
namespace {

/// Null for a text that is rejected or cannot be parsed.
VideoRecordPtr ReadDownloaded(const std::string& text) {
  // A rejected text and one that throws both end as null, so one damaged record costs its own film
  // and not the whole list of downloads.
  try {
    const auto record = std::make_shared<TOLM_VIDEODATA>();
    return record->InitJSON(text, false) ? record : nullptr;
  } catch (const std::exception& error) {
    Log::Warning(
        fmt::format("a download's record is damaged ({}); download the film again", error.what()));
    return nullptr;
  }
}

bool IsWithdrawn(const TOLM_VIDEODATA& film) {
  // A film without an expiry date, or with one that cannot be read, is kept; the unreadable date
  // is only logged.
  if (film.expiration_date.empty()) return false;
  const auto day = ParseDatePart(film.expiration_date);
  if (!day) {
    Log::Info(
        fmt::format("film {} expires on \"{}\", which is no date", film.id, film.expiration_date));
    return false;
  }
  Log::Info("Available until date " + LocalTimeText(StartOfDay(*day)));
  return !film.allow_keep || StartOfDay(*day) < std::time(nullptr);
}

/// The films that the plug-in's config file lists; empty when it cannot be read.
std::optional<std::vector<int>> ReadConfiguredIds(const std::string& file) {
  const auto text = ReadFile(file);
  if (!text) return std::nullopt;
  try {
    const nlohmann::json document = ParseJson(*text);
    const auto entries = JsonFields(document).Objects("contentConfiguration");
    std::vector<int> ids;
    for (const JsonFields& entry : TOLM_JSON::Required(entries, "\"contentConfiguration\"")) {
      // emplace_back() appends a 0 and gives a reference to it, which Read then fills in place.
      entry.Read("id", ids.emplace_back());
    }
    return ids;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("{} is ignored ({}); mend or remove it", file, error.what()));
    return std::nullopt;
  }
}

}  // namespace

// Rebuilds the downloads' lookup tables and document from the stored JSON texts. It has to finish
// before MergeDownloadAndLiveJSONData, which reads downloadedIds and downloadList and adds to
// `shown`.
Routine TolmCaching2::SetupDownloadedJson() {
  downloadedIds.clear();
  shown.clear();
  downloadList = std::make_shared<TOLM_JSONDATA>();

  const std::vector<std::string> texts = ContentDownloader::GetJsonValuesForLocalContent();
  Log::Info(fmt::format("++++++++++++++JSON DOWNLOAD COUNT : {}", texts.size()));
  for (const std::string& text : texts) {
    const VideoRecordPtr record = ReadDownloaded(text);
    if (!record) continue;
    // The names are kept apart from the record for LoadDownloadedIcon and RequestChangedIcons,
    // which look them up with at(). That throws for an unknown id, so a missing name is stored as
    // an empty string.
    local_audios.emplace(record->id, record->audio);
    local_videos.emplace(record->id, record->video.value_or(""));
    downloadedMainList.emplace(record->id, record->thumbnail.value_or(""));
    downloadedDetailList.emplace(record->id, record->detailImage.value_or(""));
    // emplace leaves an id that is already there alone, so texts for films 7, 9 and 7 give two
    // entries, and the first record of film 7 stays.
    downloadedIds.emplace(record->id, record);
  }
  // Walking the map and not the texts puts each film in the document once.
  for (const auto& [id, record] : downloadedIds) {
    record->contentDownloaded = true;
    Downloader::instance().SetDownloaded(id);
    // The position is the length before the record is added: 0 for the first film, 1 for the
    // second.
    record->grid_position = static_cast<int>(downloadList->videoData.size());
    downloadList->videoData.push_back(record);
  }
  co_await EndOfFrame();
}

// Merges each catalogue document with the downloads, adds the downloads that no document shows,
// applies the config file and then loads the pictures. The pictures come last because their walk
// covers `documents` as the earlier steps leave it. With downloadOnly the network state is left as
// it was.
Routine TolmCaching2::MergeDownloadAndLiveJSONData(bool downloadOnly) {
  co_await EndOfFrame();
  // Filled again below, where it also tells which ids have been seen; an old entry would keep its
  // film from being merged.
  emergency_hide.clear();
  // Copies, because withdrawing a film changes the downloads' document.
  const std::vector<DocumentPtr> merged = documents;
  for (const DocumentPtr& document : merged) {
    const std::vector<VideoRecordPtr> films = document->videoData;
    VideoCount = VideoIconsCached = 0;
    if (films.empty()) {
      Start(ReportError(ErrorType::Server404));
      // One empty document ends the whole merge: the downloads are not appended and no pictures
      // are loaded from here.
      co_return;
    }
    if (!downloadOnly) {
      NetworkActive = true;
      LastNetworkErrorState = NetworkErrorState::None;
    }
    for (const VideoRecordPtr& film : films) {
      // The first film of an id wins, as it does for the pictures.
      if (emergency_hide.emplace(film->id, film->emergency_hide).second) MergeFilm(*film);
    }
    // A film may have been withdrawn from this very document, and then loads no pictures.
    std::set<int> ids;
    for (const VideoRecordPtr& film : document->videoData) ids.insert(film->id);
    // Two pictures for each distinct id, as DownloadJSONIcons skips repeats: ids 4, 4 and 9 give
    // 4.
    VideoCount = 2 * static_cast<int>(ids.size());
  }
  AppendUnlistedDownloads();
  // A download may now stand both in the first document and in this one; the picture walk takes
  // each id once. Without any catalogue document, this is the only one.
  if (!downloadedIds.empty()) documents.push_back(downloadList);

  Log::Info("SETTING UP JSON");
  // The filter needs the finished `shown` list, so it cannot run before the merge.
  co_await GetFilteredIds();
  co_await DownloadJSONIcons();
}

void TolmCaching2::MergeFilm(TOLM_VIDEODATA& film) {
  if (IsWithdrawn(film)) {
    std::erase(shown, film.id);
    if (!downloadedIds.contains(film.id)) return;
    // The tables are cleared before the files are deleted, so AppendUnlistedDownloads cannot bring
    // the film back. The caller's copy of the list keeps `film` alive meanwhile.
    ForgetDownload(film.id);
    return Downloader::instance().DeleteDownload(film.id);
  }
  // A hidden film is neither listed nor merged, but unlike a withdrawn one it keeps its download.
  if (film.emergency_hide) return;
  if (!IsShown(film.id)) shown.push_back(film.id);
  if (downloadedIds.contains(film.id))
    film.MergeDownloadData(*downloadedIds[film.id], downloadPath);
}

void TolmCaching2::AppendUnlistedDownloads() {
  // The loop runs over a copy because the first document may be downloadList itself, and push_back
  // would then invalidate the iteration.
  for (const VideoRecordPtr& record : std::vector(downloadList->videoData)) {
    if (IsShown(record->id)) continue;
    // The test with contains() keeps the lookup from adding an entry. A download that no document
    // mentions counts as not hidden.
    const bool hidden = emergency_hide.contains(record->id) && emergency_hide[record->id];
    if (!hidden) shown.push_back(record->id);
    // A hidden download joins the document too; only `shown` leaves it out.
    if (!documents.empty()) documents.front()->videoData.push_back(record);
  }
}

// Both tables must change together: downloadedIds decides whether the downloads' document is
// added, and downloadList is what that document holds.
void TolmCaching2::ForgetDownload(int id) {
  downloadedIds.erase(id);
  DropFromDownloadList(id);
}

void TolmCaching2::DropFromDownloadList(int id) {
  std::erase_if(downloadList->videoData, [&](const auto& record) { return record->id == id; });
}

bool TolmCaching2::IsShown(int id) const { return std::ranges::count(shown, id) > 0; }

Routine TolmCaching2::GetFilteredIds() {
  co_await NextFrame();
  configFile = ContentDownloader::GetConfigFilePath();
  co_await NextFrame();
  auto ids = ReadConfiguredIds(configFile);
  // A config file that cannot be read leaves `filtered` as it was, whereas a readable but empty
  // list replaces it.
  if (!ids) co_return;
  co_await NextFrame();
  // The config file's order is kept: ids 8, 3 and 5 with 5, 8 and 9 shown give 8 and 5.
  std::erase_if(*ids, [this](int id) { return !IsShown(id); });
  filtered = std::move(ids);
}

}  // namespace tolm

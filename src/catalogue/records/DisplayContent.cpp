/*
 * Builds film records from the catalogue's JSON and answers simple questions about them. A feed is
 * parsed as a whole, then each object is read field by field, with its "ext" and "images" handled
 * last. Of the images offered, at most one local thumbnail is kept, as the main image. Problems
 * with choosing it are mostly logged and leave the film usable, while malformed data throws.
 */
#include "catalogue/records/DisplayContent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/JsonFields.h"

namespace tolm {
namespace {

constexpr const char* kMainResolution = "486x256";

ExternalData ReadExternalData(const JsonFields& fields) {
  ExternalData ext;
  fields.Read("content_descriptor", ext.contentDescriptor);
  fields.Read("download_available", ext.DownloadAvailable);
  fields.Read("download_url", ext.downloadUrl);
  fields.Read("emergency_hide", ext.emergencyHide);
  fields.Read("priority", ext.priority);
  fields.Read("stream_available", ext.StreamingAvailable);
  fields.Read("allow_keep", ext.allowKeep);
  return ext;
}

void LogNoImage(int id, std::string_view reason) {
  Log::Error(fmt::format("film {} gets no main image: {}", id, reason));
}

// A null list, or a null entry anywhere in it, costs the film its image but not its record; a
// value of another kind throws. `SetImages` runs only after the whole list was read, so a null
// entry also discards the good ones before it.
void ReadImages(const nlohmann::json& list, DisplayContent& film) {
  if (list.is_null()) return LogNoImage(film.id, "\"images\" is null");
  if (!list.is_array()) throw std::runtime_error("\"images\" must be a list");
  std::vector<ContentImage> images;
  for (const nlohmann::json& entry : list) {
    if (entry.is_null()) return LogNoImage(film.id, "an entry of \"images\" is null");
    const JsonFields fields(entry);
    ContentImage& image = images.emplace_back();
    fields.Read("image_type", image.type);
    fields.Read("url", image.link);
    fields.Read("resolution", image.resolution);
    fields.Read("platform_code", image.platform_code);
    fields.Read("urls", image.urls);
  }
  film.SetImages(images);
}

// The id is read before the images, because the messages about a missing image name the film by
// it.
DisplayContentPtr ReadRecord(const nlohmann::json& object) {
  const JsonFields fields(object);
  auto film = std::make_shared<DisplayContent>();
  fields.Read("id", film->id);
  fields.Read("str_id", film->str_id);
  fields.Read("title", film->Title);
  fields.Read("byline", film->Author);
  fields.Read("description", film->Description);
  fields.Read("pre_release_description", film->preReleaseDescription);
  fields.Read("timer_color", film->timerColor);
  fields.Read("timer_bg_color", film->timerBgColor);
  fields.Read("eventId", film->eventId);
  fields.Read("short_name", film->shortName);
  fields.Read("new_release_badge", film->newReleaseBadge);
  fields.Read("coming_soon", film->comingSoon);
  fields.Read("coming_soon_badge", film->comingSoonBadge);
  fields.Read("keywords", film->keywords);
  fields.Read("credit_start_time", film->creditStartTime);
  fields.Read("warnings", film->contentWarnings);
  fields.Read("launch_date", film->releaseDate);
  fields.Read("expires", film->expirationDate);
  fields.Read("playback", film->playback);
  fields.Read("content_filesize", film->fileSize);
  fields.Read("local_flag", film->isLocal);
  fields.Read("remote_data_flag", film->isRemoteData);
  fields.Read("update_flag", film->updateNeeded);
  fields.Read("update_reason", film->updateReason);
  fields.Read("content_location", film->location);
  fields.Read("content_quality", film->quality);
  if (const auto ext = fields.Object("ext")) film->ext = ReadExternalData(*ext);
  if (const nlohmann::json* images = fields.Find("images")) ReadImages(*images, *film);
  return film;
}

// The resolution is compared as text and must match exactly. An accepted image has a link, which
// `SetImages` relies on when it dereferences it.
bool IsMainThumbnail(const ContentImage& image) {
  return image.link && (image.type == "u_main_thumb" || image.type == "main_thumb") &&
         image.resolution == kMainResolution;
}

// The scheme counts wherever it stands in the text, not only at its start.
bool IsRemote(const std::string& link) {
  return link.find("https://") != link.npos || link.find("http://") != link.npos;
}

}  // namespace

// One record that cannot be read throws away the whole feed; no shorter list is returned.
std::vector<DisplayContentPtr> DisplayContent::DeserializeArray(std::string_view json) {
  const nlohmann::json feed = ParseJson(json);
  if (!feed.is_array()) throw std::runtime_error("the catalogue feed is not a list");
  std::vector<DisplayContentPtr> films;
  for (const nlohmann::json& object : feed) films.push_back(ReadRecord(object));
  return films;
}

DisplayContentPtr DisplayContent::Deserialize(std::string_view json) {
  return ReadRecord(ParseJson(json));
}

// The defaults live as long as the process, but a reference to the film's own data is valid only
// while the film keeps it.
const ExternalData& DisplayContent::Ext() const {
  static const ExternalData defaults;
  return ext ? *ext : defaults;
}

// An empty string id is treated like a missing one: film 12 becomes "12_NOT_CONVERTED".
std::string DisplayContent::GetTrackingId() const {
  return str_id.value_or("").empty() ? fmt::format("{}_NOT_CONVERTED", id) : *str_id;
}

std::string DisplayContent::contentWarning() const {
  return contentWarnings.empty() ? "" : contentWarnings.front();
}

// Rebuilt from the one path that was kept, so it has at most one entry; the platform code and the
// other urls offered are not in it.
std::vector<ContentImage> DisplayContent::images() const {
  const auto main = imagesDict.find(ImageType::MAIN);
  if (main == imagesDict.end()) return {};
  return {{.type = "u_main_thumb", .link = main->second, .resolution = kMainResolution}};
}

// Takes the first local candidate, unless a later one is the first for "android". Given a local
// "ios" one, a remote "android" one and a local "android" one, it takes the third. If no image
// qualifies as a main thumbnail, it returns without a message.
void DisplayContent::SetImages(const std::vector<ContentImage>& offered) {
  bool sawCandidate = false;
  const ContentImage* chosen = nullptr;
  for (const ContentImage& image : offered) {
    if (!IsMainThumbnail(image)) continue;
    sawCandidate = true;
    // Ends the search even if a usable thumbnail was already found, and comes before the test for
    // remote links, so a remote candidate needs a code too.
    if (!image.platform_code) return LogNoImage(id, "a thumbnail has no \"platform_code\"");
    if (IsRemote(*image.link)) continue;
    if (!chosen || (image.platform_code == "android" && chosen->platform_code != "android")) {
      chosen = &image;
    }
  }
  if (!sawCandidate) return;
  if (!chosen) return LogNoImage(id, "none of its thumbnails is on the device");
  // `emplace` does not overwrite, so an image set earlier stays.
  if (!imagesDict.emplace(ImageType::MAIN, *chosen->link).second) {
    LogNoImage(id, "it has one already");
  }
}

}  // namespace tolm

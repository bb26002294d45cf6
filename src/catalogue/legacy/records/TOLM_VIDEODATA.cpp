#include "catalogue/legacy/records/TOLM_VIDEODATA.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/records/Dates.h"
#include "platform/engine/io/PreferenceStore.h"

namespace tolm {

void TOLM_VIDEODATA::MergeDownloadData(const TOLM_VIDEODATA& data, const std::string&) {
  local_video = data.video.value_or("");
  local_video_format = data.local_video_format;
  if (!isRemoteData) {
    detailImage = data.detailImage;
    thumbnail = data.thumbnail;
  }
  contentDownloaded = true;
}

void TOLM_VIDEODATA::RevertToRemoteData() {
  local_video = remote_video;
  local_video_format = remote_video_format;
}

std::string TOLM_VIDEODATA::ToJSONString(bool truncated) const {
  return JSONVersion == JSONVERSIONS::TOLM_JSON_1_0 ? ToString_1_0(truncated) : ToString_1_1(false);
}

void TOLM_VIDEODATA::ReadDetails(const TOLM_JSON::TOLM_VIDEO_DETAILS& details) {
  title = details.title;
  author = details.author;
  description = details.description;
  warning = details.warning;
  new_release = details.new_release_badge;
  release_date = details.release_date;
  expiration_date = details.expiration_date;
  coming_soon = details.coming_soon;
}

void TOLM_VIDEODATA::WriteDetails(TOLM_JSON::TOLM_VIDEO_DETAILS& details) const {
  details = {.author = author,
             .description = description,
             .title = title,
             .warning = warning,
             .new_release_badge = new_release,
             .release_date = release_date,
             .expiration_date = expiration_date,
             .coming_soon = coming_soon};
}

void TOLM_VIDEODATA::ReadAvailability(const TOLM_JSON::TOLM_EXT_DATA& ext) {
  stream_available = ext.stream_available;
  download_available = ext.download_available;
  emergency_hide = ext.emergency_hide;
  allow_keep = ext.allow_keep;
  available_date = ext.available_date;
  available_until_date = ext.available_until_date;
}

bool TOLM_VIDEODATA::IsOpenToRegion() const {
  const std::string& region = TolmCaching2::Region;
  if (region.empty()) return true;
  return std::ranges::count(region_blacklist, region) == 0 &&
         (region_whitelist.empty() || std::ranges::count(region_whitelist, region) > 0);
}

bool TOLM_VIDEODATA::IsBanned() const {
  const std::string bannedUntilPref = fmt::format("{}_banned", id);
  if (!Preferences().Has(bannedUntilPref)) return false;
  const auto until = ParseDateTime(Preferences().GetString(bannedUntilPref));
  if (!until) throw std::runtime_error(fmt::format("\"{}\" holds no date", bannedUntilPref));
  return std::time(nullptr) <= *until;
}

}  // namespace tolm

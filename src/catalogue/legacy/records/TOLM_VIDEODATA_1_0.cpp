// A record from and to format 1.0.

#include <algorithm>

#include "catalogue/legacy/ShellCalls.h"
#include "catalogue/legacy/records/FormatJson.h"
#include "catalogue/legacy/records/TOLM_VIDEODATA.h"

namespace tolm {

using TOLM_JSON::Entries;
using TOLM_JSON::IsBlank;
using TOLM_JSON::Required;
using Film = TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE;

bool TOLM_VIDEODATA::INIT_1_0(const std::optional<Film>& videoDataTemplate, bool remoteData) {
  try {
    return Read_1_0(Required(videoDataTemplate, "the film"), remoteData);
  } catch (const std::exception&) {
    return false;
  }
}

bool TOLM_VIDEODATA::Read_1_0(const Film& film, bool remoteData) {
  JSONVersion = JSONVERSIONS::TOLM_JSON_1_0;
  id = film.id;
  ReadDetails(film);
  for (std::string* text : {&warning, &release_date, &new_release, &coming_soon}) {
    if (text->empty()) text->push_back(' ');
  }

  const auto& camera = Required(Required(film.videoData, "\"video\"").at(0), "the first camera");
  remote_video = camera.streaming_video;
  remote_video_format = camera.streaming_video_format;
  RevertToRemoteData();

  const auto& ext = Required(film.extData, "\"ext\"");
  ReadAvailability(ext);
  if (!ext.region_whitelist || !ext.region_blacklist || !ext.platform_blacklist) return false;
  region_whitelist = Entries(ext.region_whitelist);
  region_blacklist = Entries(ext.region_blacklist);
  if (!IsOpenToRegion()) return false;
  platform_blacklist = Entries(ext.platform_blacklist);
  if (std::ranges::count(platform_blacklist, ShellCalls::CurrentPlatform()) > 0) return false;

  use_countdown = ext.use_countdown;
  countdown_text = ext.countdown_text;
  use_countdown_end = ext.use_countdown_end;
  countdown_end_text = ext.countdown_end_text;
  countdown_after_text = ext.countdown_after_text;
  disable_controls = ext.disable_controls;
  one_time_view = ext.one_time_view;

  for (const auto& entry : Required(film.icons, "\"images\"")) {
    const auto& icon = Required(entry, "an entry of \"images\"");
    if (icon.name == "detail") detailImage = icon.url;
    if (icon.name == "thumbnail") thumbnail = icon.url;
  }

  if (IsBanned()) return false;
  const bool complete = !title.empty() && !remote_video.empty() && !remote_video_format.empty() &&
                        !IsBlank(thumbnail) && !IsBlank(detailImage);
  return complete && (stream_available || download_available || remoteData);
}

std::string TOLM_VIDEODATA::ToString_1_0(bool truncated) const {
  using Icon = TOLM_JSON_1_0::TOLM_ICON_STANDALONE;

  Film film;
  film.id = id;
  WriteDetails(film);
  film.videoData->push_back(
      TOLM_JSON_1_0::TOLM_CAMERAS_STANDALONE{{local_video, local_video_format}});
  film.extData = TOLM_JSON_1_0::TOLM_STANDALONEEXTDATA{{.download_available = download_available,
                                                        .stream_available = stream_available,
                                                        .emergency_hide = emergency_hide,
                                                        .allow_keep = allow_keep}};
  film.icons->push_back(Icon{{"detail", truncated ? local_detailImage : detailImage}});
  film.icons->push_back(Icon{{"thumbnail", truncated ? local_thumbnail : thumbnail}});
  return TOLM_JSON::Serialize(film);
}

}  // namespace tolm

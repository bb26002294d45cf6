// A record from and to format 1.1.

#include <algorithm>
#include <utility>

#include "catalogue/legacy/cache/TolmCaching2.h"
#include "catalogue/legacy/records/FormatJson.h"
#include "catalogue/legacy/records/TOLM_VIDEODATA.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

namespace tolm {

using TOLM_JSON::Required;
using TOLM_JSON_1_1::TOLM_CAMERAS_ANDROID;
using Film = TOLM_JSON_1_1::TOLM_VIDEODATA_TEMPLATE;

bool TOLM_VIDEODATA::InitJSON(std::string_view json, bool remoteData) {
  const auto film = TOLM_JSON::Parse<Film>(json);
  Required(film, "the film");
  Log::Info("ANDROID JSON VIDEO DATA " + TypeName(typeid(Film)));
  return INIT_1_1(film, remoteData);
}

bool TOLM_VIDEODATA::INIT_1_1(const std::optional<Film>& videoDataTemplate, bool remoteData) {
  try {
    return Read_1_1(Required(videoDataTemplate, "the film"), remoteData);
  } catch (const std::exception& failure) {
    // The last four lines: the inner failure, the source, the stack and the operation. Our
    // exceptions carry neither the first nor the third.
    Log::Error(fmt::format("++++++ ERROR FOR ID {}: {} \n\n{}\n\nTOLM_VIDEODATA::{}", id,
                           failure.what(), TypeName(typeid(failure)), __func__));
    return false;
  }
}

bool TOLM_VIDEODATA::Read_1_1(const Film& film, bool remoteData) {
  JSONVersion = JSONVERSIONS::TOLM_JSON_1_1;
  id = film.id;
  ReadDetails(film);
  timer_color = film.timer_color.empty() ? "#FFFFFF" : film.timer_color;
  ReadCamera(film.videoData);
  sample_rate = film.sample_Rate;
  path = film.path;

  if (remoteData) {
    const auto& ext = Required(film.extData, "\"ext\"");
    ReadAvailability(ext);
    if (!TolmCaching2::Region.empty()) {
      region_blacklist = TOLM_JSON::Entries(ext.region_blacklist);
      region_whitelist = TOLM_JSON::Entries(ext.region_whitelist);
      if (!IsOpenToRegion()) return false;
    }
  } else {
    stream_available = true;
  }

  for (const auto& icon : Required(film.icons, "\"images\"")) {
    thumbnails.push_back(Required(icon, "an entry of \"images\""));
  }
  ChoosePictures("u");
  if (!detailImage || !thumbnail) {
    Log::Info("++++++++++++++++ Falling back to AC textures ++++++++++++++ ");
    ChoosePictures("ac");
  }

  if (IsBanned()) {
    Log::Info(fmt::format("+++++++++ ID : {} is banned ++++++++", id));
    return false;
  }
  return HasRequiredFields();
}

void TOLM_VIDEODATA::ReadCamera(const TOLM_JSON::List<TOLM_CAMERAS_ANDROID>& cameras) {
  TOLM_CAMERAS_ANDROID camera;
  if (cameras && !cameras->empty() && cameras->front()) {
    camera = *cameras->front();
  } else {
    Log::Info("++++++++++++ videoData[0] is null or empty ++++++");
    camera.audio = camera.streaming->audio = TOLM_JSON::FourTracks("");
  }
  videoHD = std::move(camera.videoHD);
  video_formatHD = std::move(camera.video_formatHD);
  video = std::move(camera.video);
  video_format = std::move(camera.video_format);
  audio = std::move(camera.audio);
  embedded_audio = std::move(camera.embedded_audio);
  streaming = std::move(camera.streaming);
}

void TOLM_VIDEODATA::ChoosePictures(const std::string& family) {
  for (const auto& icon : thumbnails) {
    if (icon.name == family + "_thumb_detail") detailImage = icon.url;
    if (icon.name == family + "_thumb_main") thumbnail = icon.url;
  }
}

bool TOLM_VIDEODATA::HasRequiredFields() const {
  const std::pair<bool, const char*> tests[] = {
      {title.empty(), "+++++++++++++++++++++ missing title"},
      {!videoHD, "++++++++++++++++++++ missing videoHD"},
      {!video_formatHD, "++++++++++++++++++++  missing formatHD"},
      {!video, "++++++++++++++++++++ missing video"},
      {!video_format, "++++++++++++++++++++ missing format"},
  };
  for (const auto& [missing, complaint] : tests) {
    if (!missing) continue;
    Log::Info(complaint);
    return false;
  }
  return true;
}

std::string TOLM_VIDEODATA::ToString_1_1(bool) const {
  const bool hasEveryTrack = audio && std::ranges::none_of(*audio, TOLM_JSON::IsBlank);

  Film film;
  film.id = id;
  WriteDetails(film);
  film.timer_color = timer_color;
  film.videoData->push_back(TOLM_CAMERAS_ANDROID{.videoHD = videoHD,
                                                 .video_formatHD = video_formatHD,
                                                 .video = video,
                                                 .video_format = video_format,
                                                 .audio = hasEveryTrack ? audio : std::nullopt,
                                                 .embedded_audio = embedded_audio,
                                                 .streaming = streaming});
  film.icons->assign(thumbnails.begin(), thumbnails.end());
  film.sample_Rate = sample_rate;
  return TOLM_JSON::Serialize(film);
}

}  // namespace tolm

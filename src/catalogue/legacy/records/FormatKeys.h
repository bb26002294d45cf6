#pragma once

#include "catalogue/legacy/records/TOLM_JSON_1_0.h"
#include "catalogue/legacy/records/TOLM_JSON_1_1.h"

// The JSON key of every field of both formats. `Keys` shows each to `visit`, which reads or writes.

namespace tolm::TOLM_JSON {

template <class Visit>
void Keys(TOLM_VIDEO_DETAILS& o, Visit& visit) {
  visit("title", o.title);
  visit("description", o.description);
  visit("warning", o.warning);
  visit("new_release_badge", o.new_release_badge);
  visit("release_date", o.release_date);
  visit("expiration_date", o.expiration_date);
  visit("coming_soon_badge", o.coming_soon);
}

/// A film's availability. The older catalogue's record keeps it under the same keys.
template <class Ext, class Visit>
void AvailabilityKeys(Ext& o, Visit& visit) {
  visit("download_available", o.download_available);
  visit("stream_available", o.stream_available);
  visit("emergency_hide", o.emergency_hide);
  visit("allow_keep", o.allow_keep);
  visit("priority", o.priority);
  visit("region_whitelist", o.region_whitelist);
  visit("region_blacklist", o.region_blacklist);
  visit("available_date", o.available_date);
  visit("available_until_date", o.available_until_date);
  visit("use_countdown", o.use_countdown);
  visit("use_countdown_end", o.use_countdown_end);
  visit("countdown_text", o.countdown_text);
  visit("countdown_end_text", o.countdown_end_text);
  visit("countdown_after_text", o.countdown_after_text);
  visit("disable_controls", o.disable_controls);
  visit("one_time_view", o.one_time_view);
  visit("platform_blacklist", o.platform_blacklist);
}

template <class Visit>
void Keys(TOLM_EXT_DATA& o, Visit& visit) {
  AvailabilityKeys(o, visit);
}

template <class Visit>
void Keys(DescribedExtData& o, Visit& visit) {
  Keys(static_cast<TOLM_EXT_DATA&>(o), visit);
  visit("content_descriptor", o.content_descriptor);
}

template <class Camera, class Visit>
void Keys(DownloadableCamera<Camera>& o, Visit& visit) {
  Keys(static_cast<Camera&>(o), visit);
  visit("download_video", o.download_video);
  visit("download_video_format", o.download_video_format);
}

template <class Visit, class Details, class... Parts>
void Keys(PlatformData<Details, Parts...>& o, Visit& visit, const char* cameras = "video") {
  Keys(static_cast<Details&>(o), visit);
  visit(cameras, o.videoData);
  visit("images", o.icons);
  visit("ext", o.extData);
}

}  // namespace tolm::TOLM_JSON

namespace tolm::TOLM_JSON_1_1 {

template <class Visit>
void Keys(TOLM_VIDEO_DETAILS& o, Visit& visit) {
  Keys(static_cast<TOLM_JSON::TOLM_VIDEO_DETAILS&>(o), visit);
  visit("author", o.author);
  visit("timer_color", o.timer_color);
}

template <class Visit>
void Keys(TOLM_ICON& o, Visit& visit) {
  visit("type", o.name);
  visit("link", o.url);
}

template <class Visit>
void Keys(TOLM_STREAMING_ANDROID& o, Visit& visit) {
  visit("video_mono", o.video_mono);
  visit("video_stereo", o.video_stereo);
  visit("video_format", o.video_format);
  visit("audio", o.audio);
}

/// The files of a camera. The older catalogue's record keeps its first camera's files under the
/// same keys.
template <class Camera, class Visit>
void CameraFileKeys(Camera& o, Visit& visit) {
  visit("videoHD", o.videoHD);
  visit("video_formatHD", o.video_formatHD);
  visit("video", o.video);
  visit("video_format", o.video_format);
  visit("audio", o.audio);
  visit("embedded_audio", o.embedded_audio);
  visit("streaming", o.streaming);
}

template <class Visit>
void Keys(TOLM_VIDEO& o, Visit& visit) {
  CameraFileKeys(o, visit);
}

template <class Visit>
void Keys(TOLM_VIDEODATA_TEMPLATE& o, Visit& visit) {
  TOLM_JSON::Keys(o, visit, "cameras");
  visit("id", o.id);
  visit("path", o.path);
  visit("audio_sample_rate", o.sample_Rate);
}

template <class Visit>
void Keys(TOLM_JSONROOT& o, Visit& visit) {
  visit("content_version", o.jsonVersion);
  visit("content", o.videoData);
}

}  // namespace tolm::TOLM_JSON_1_1

namespace tolm::TOLM_JSON_1_0 {

template <class Visit>
void Keys(TOLM_ANNOUNCEMENT& o, Visit& visit) {
  visit("id", o.id);
  visit("title", o.title);
  visit("description", o.description);
  visit("showOnce", o.showOnce);
  visit("show", o.show);
  visit("buttonA", o.buttonA);
  visit("buttonB", o.buttonB);
  visit("buttonC", o.buttonC);
}

template <class Visit>
void Keys(TOLM_VIDEO_DETAILS& o, Visit& visit) {
  Keys(static_cast<TOLM_JSON::TOLM_VIDEO_DETAILS&>(o), visit);
  visit("creator", o.author);
  visit("short_title", o.short_title);
}

template <class Visit>
void Keys(TOLM_ICON& o, Visit& visit) {
  visit("name", o.name);
  visit("url", o.url);
}

template <class Visit>
void Keys(TOLM_VIDEO& o, Visit& visit) {
  visit("streaming_video", o.streaming_video);
  visit("streaming_video_format", o.streaming_video_format);
}

template <class Visit>
void Keys(TOLM_VIDEODATA_TEMPLATE& o, Visit& visit) {
  Keys(static_cast<TOLM_STANDALONEDATA&>(o), visit);
  visit("id", o.id);
}

template <class Visit>
void Keys(TOLM_JSONROOT& o, Visit& visit) {
  visit("json_version", o.jsonVersion);
  visit("announcement", o.announcement);
  visit("content", o.videoData);
}

}  // namespace tolm::TOLM_JSON_1_0

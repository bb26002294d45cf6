#pragma once

#include "catalogue/legacy/records/FormatKeys.h"
#include "catalogue/legacy/records/TOLM_JSONDATA.h"

// Documents and records read directly, not through a format: each key is its field's name. Where
// the record holds fields of a format, it reads them through that format's key list.

namespace tolm {

template <class Visit>
void Keys(TOLM_VIDEODATA& o, Visit& visit) {
  visit("id", o.id);
  visit("JSONVersion", o.JSONVersion);
  TOLM_JSON_1_1::CameraFileKeys(o, visit);
  visit("sample_rate", o.sample_rate);
  visit("thumbnails", o.thumbnails);
  visit("contentDownloaded", o.contentDownloaded);
  visit("contentDownloading", o.contentDownloading);
  visit("assetsDownloaded", o.assetsDownloaded);
  visit("author", o.author);
  visit("description", o.description);
  visit("warning", o.warning);
  visit("new_release", o.new_release);
  visit("release_date", o.release_date);
  visit("expiration_date", o.expiration_date);
  visit("coming_soon", o.coming_soon);
  visit("timer_color", o.timer_color);
  visit("title", o.title);
  visit("thumbnail", o.thumbnail);
  visit("detailImage", o.detailImage);
  visit("local_thumbnail", o.local_thumbnail);
  visit("local_detailImage", o.local_detailImage);
  visit("local_video", o.local_video);
  visit("local_video_format", o.local_video_format);
  visit("content_descriptor", o.content_descriptor);
  visit("grid_position", o.grid_position);
  visit("download_video", o.download_video);
  visit("download_video_format", o.download_video_format);
  visit("remote_video", o.remote_video);
  visit("remote_video_format", o.remote_video_format);
  visit("isRemoteData", o.isRemoteData);
  TOLM_JSON::AvailabilityKeys(o, visit);
  visit("one_time_view_viewed", o.one_time_view_viewed);
  visit("path", o.path);
}

template <class Visit>
void Keys(TOLM_JSONDATA& o, Visit& visit) {
  visit("jsonVersion", o.jsonVersion);
  visit("announcement_id", o.announcement_id);
  visit("announcement_title", o.announcement_title);
  visit("announcement_description", o.announcement_description);
  visit("announcement_warning", o.announcement_warning);
  visit("announcement_release", o.announcement_release);
  visit("announcement_comingsoon", o.announcement_comingsoon);
  visit("announcement_showOnce", o.announcement_showOnce);
  visit("announcement_show", o.announcement_show);
  visit("announcement_buttonA", o.announcement_buttonA);
  visit("announcement_buttonB", o.announcement_buttonB);
  visit("announcement_buttonC", o.announcement_buttonC);
  visit("videoData", o.videoData);
}

}  // namespace tolm

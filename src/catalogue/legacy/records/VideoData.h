/*
 * Presents one record of the older catalogue without copying it. Each getter reads through the
 * shared pointer when called, so nothing is cached here. The texts returned by reference live
 * inside the record and last only as long as something still owns it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "catalogue/legacy/records/TOLM_VIDEODATA.h"

namespace tolm {

/// A read-only view of a record of the older catalogue.
class VideoData {
 public:
  // The pointer must not be null, since the getters dereference it without a check.
  explicit VideoData(std::shared_ptr<const TOLM_VIDEODATA> data) : data(std::move(data)) {}

  const std::string& Title() const { return data->title; }
  const std::string& Author() const { return data->author; }
  const std::string& Description() const { return data->description; }
  const std::string& Warning() const { return data->warning; }
  const std::string& Release_date() const { return data->release_date; }
  const std::string& Expiration_date() const { return data->expiration_date; }
  const std::string& Release_badge() const { return data->new_release; }
  const std::string& Timer_color() const { return data->timer_color; }
  const std::string& Coming_soon() const { return data->coming_soon; }
  // Returned by value, because the empty text for a missing thumbnail is a temporary.
  std::string Thumbnail() const { return data->thumbnail.value_or(""); }
  std::string Splash() const { return data->detailImage.value_or(""); }

  bool StreamingAvailable() const { return data->stream_available; }
  bool DownloadAvailable() const { return data->download_available; }
  bool EmergencyHide() const { return data->emergency_hide; }
  bool AllowKeep() const { return data->allow_keep; }

 private:
  std::shared_ptr<const TOLM_VIDEODATA> data;
};

}  // namespace tolm

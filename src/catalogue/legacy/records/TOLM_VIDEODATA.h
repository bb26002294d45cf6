#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/legacy/records/TOLM_JSON_1_0.h"
#include "catalogue/legacy/records/TOLM_JSON_1_1.h"

namespace tolm {

enum class JSONVERSIONS { TOLM_JSON_1_0, TOLM_JSON_1_1 };

/// One film of the older catalogue: remote when it comes from a catalogue document, local when it
/// comes from the text kept beside a download.
struct TOLM_VIDEODATA {
  using Text = TOLM_JSON::Text;
  using Texts = TOLM_JSON::List<std::string>;

  int id = 0;
  JSONVERSIONS JSONVersion = JSONVERSIONS::TOLM_JSON_1_1;

  Text videoHD = "";
  Text video_formatHD = "";
  Text video = "";
  Text video_format = "";
  Texts audio = TOLM_JSON::FourTracks();
  std::string embedded_audio;
  int sample_rate = -1;
  std::vector<TOLM_JSON_1_1::TOLM_ICON_ANDROID> thumbnails;
  std::optional<TOLM_JSON_1_1::TOLM_STREAMING_ANDROID> streaming =
      TOLM_JSON_1_1::TOLM_STREAMING_ANDROID();

  bool contentDownloaded = false;
  bool contentDownloading = false;
  bool assetsDownloaded = false;

  std::string author;
  std::string description;
  std::string warning;
  std::string new_release;
  std::string release_date;
  std::string expiration_date;
  std::string coming_soon;
  std::string timer_color;
  std::string title;

  Text thumbnail = "";
  Text detailImage;
  std::string local_thumbnail;
  Text local_detailImage;
  std::string local_video;
  std::string local_video_format;
  std::string content_descriptor;
  int grid_position = 0;
  int priority = 0;
  std::string download_video;
  std::string download_video_format;
  std::string remote_video;
  std::string remote_video_format;

  std::vector<std::string> region_whitelist;
  std::vector<std::string> region_blacklist;
  std::vector<std::string> platform_blacklist;
  bool isRemoteData = false;
  bool stream_available = false;
  bool download_available = false;
  bool emergency_hide = false;
  bool allow_keep = true;
  bool use_countdown = false;
  std::string countdown_text;
  std::string available_date;
  bool use_countdown_end = false;
  std::string countdown_end_text;
  std::string countdown_after_text;
  std::string available_until_date;
  bool disable_controls = false;
  bool one_time_view = false;
  bool one_time_view_viewed = false;
  std::string path;

  /// Both fill the record and answer whether the film is complete and this viewer may see it.
  bool INIT_1_1(const std::optional<TOLM_JSON_1_1::TOLM_VIDEODATA_TEMPLATE>& videoDataTemplate,
                bool remoteData);
  bool INIT_1_0(const std::optional<TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE>& videoDataTemplate,
                bool remoteData);
  /// As `INIT_1_1`. Throws when the text holds no film object.
  bool InitJSON(std::string_view json, bool remoteData);

  /// Takes in the record of this film's download.
  void MergeDownloadData(const TOLM_VIDEODATA& data, const std::string& downloadPath);
  void RevertToRemoteData();

  /// In the format that the record was read from. `truncated` has format 1.0 name the local
  /// pictures; format 1.1 has no use for it.
  std::string ToJSONString(bool truncated) const;
  std::string ToString_1_1(bool truncated) const;
  std::string ToString_1_0(bool truncated) const;

  bool operator==(const TOLM_VIDEODATA&) const = default;

 private:
  bool Read_1_1(const TOLM_JSON_1_1::TOLM_VIDEODATA_TEMPLATE& film, bool remoteData);
  void ReadCamera(const TOLM_JSON::List<TOLM_JSON_1_1::TOLM_CAMERAS_ANDROID>& cameras);
  void ChoosePictures(const std::string& family);
  bool HasRequiredFields() const;
  bool Read_1_0(const TOLM_JSON_1_0::TOLM_VIDEODATA_TEMPLATE& film, bool remoteData);

  // For both formats.
  void ReadDetails(const TOLM_JSON::TOLM_VIDEO_DETAILS& details);
  void WriteDetails(TOLM_JSON::TOLM_VIDEO_DETAILS& details) const;
  void ReadAvailability(const TOLM_JSON::TOLM_EXT_DATA& ext);
  bool IsOpenToRegion() const;
  /// Throws when the stored date cannot be read.
  bool IsBanned() const;
};

/// Shared, because the cache's documents and maps all see one record of a film change.
using VideoRecordPtr = std::shared_ptr<TOLM_VIDEODATA>;

}  // namespace tolm

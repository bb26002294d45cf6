#pragma once

#include <string>

#include "catalogue/legacy/records/FormatCommon.h"

/// Format 1.1 of the content service's catalogue. "FormatJson.h" reads and writes it.
namespace tolm::TOLM_JSON_1_1 {

using TOLM_JSON::List;
using TOLM_JSON::Text;
using TOLM_JSON::TOLM_EXT_DATA;

struct TOLM_JSON_1_1 {};

struct TOLM_VIDEO_DETAILS : TOLM_JSON::TOLM_VIDEO_DETAILS {
  std::string timer_color;
};

struct TOLM_ICON : TOLM_JSON::TOLM_ICON {
  bool operator==(const TOLM_ICON&) const = default;
};

struct TOLM_STREAMING_ANDROID {
  std::string video_mono;
  std::string video_stereo;
  std::string video_format;
  List<std::string> audio = TOLM_JSON::FourTracks();

  bool operator==(const TOLM_STREAMING_ANDROID&) const = default;
};

struct TOLM_VIDEO {
  Text videoHD = "";
  Text video_formatHD = "";
  Text video = "";
  Text video_format = "";
  List<std::string> audio = TOLM_JSON::FourTracks();
  std::string embedded_audio;
  std::optional<TOLM_STREAMING_ANDROID> streaming = TOLM_STREAMING_ANDROID();
};

using TOLM_CAMERAS_ANDROID = TOLM_VIDEO;
using TOLM_ICON_ANDROID = TOLM_ICON;

struct TOLM_ANDROIDDATA : TOLM_JSON::PlatformData<TOLM_VIDEO_DETAILS, TOLM_CAMERAS_ANDROID,
                                                  TOLM_ICON_ANDROID, TOLM_EXT_DATA> {
  std::string path;
  int sample_Rate = -1;
};

struct TOLM_VIDEODATA_TEMPLATE : TOLM_ANDROIDDATA {
  int id = 0;
};

struct TOLM_JSONROOT {
  double jsonVersion = 0;
  List<TOLM_VIDEODATA_TEMPLATE> videoData{std::in_place};
};

// The service also describes films for the console and the desktop, which this app does not take.

using TOLM_CAMERAS_PS4 = TOLM_VIDEO;
using TOLM_ICON_PS4 = TOLM_ICON;
using TOLM_PS4EXTDATA = TOLM_JSON::DescribedExtData;
using TOLM_PS4DATA =
    TOLM_JSON::PlatformData<TOLM_VIDEO_DETAILS, TOLM_CAMERAS_PS4, TOLM_ICON_PS4, TOLM_PS4EXTDATA>;

using TOLM_CAMERAS_STANDALONE = TOLM_JSON::DownloadableCamera<TOLM_VIDEO>;

using TOLM_ICON_STANDALONE = TOLM_ICON;
using TOLM_STANDALONEEXTDATA = TOLM_JSON::DescribedExtData;
using TOLM_STANDALONEDATA = TOLM_JSON::PlatformData<TOLM_VIDEO_DETAILS, TOLM_CAMERAS_STANDALONE,
                                                    TOLM_ICON_STANDALONE, TOLM_STANDALONEEXTDATA>;

}  // namespace tolm::TOLM_JSON_1_1

#pragma once

#include <string>

#include "catalogue/legacy/records/FormatCommon.h"

/// Format 1.0 of the content service's catalogue. "FormatJson.h" reads and writes it.
namespace tolm::TOLM_JSON_1_0 {

using TOLM_JSON::List;
using TOLM_JSON::TOLM_EXT_DATA;

struct TOLM_JSON_1 {};

struct TOLM_ANNOUNCEMENT {
  int id = 0;
  std::string title;
  std::string description;
  bool showOnce = false;
  bool show = false;
  std::string buttonA;
  std::string buttonB;
  std::string buttonC;
};

struct TOLM_VIDEO_DETAILS : TOLM_JSON::TOLM_VIDEO_DETAILS {
  std::string short_title;
};

/// The same fields as in format 1.1, under other keys.
struct TOLM_ICON : TOLM_JSON::TOLM_ICON {};

struct TOLM_VIDEO {
  std::string streaming_video;
  std::string streaming_video_format;
};

using TOLM_CAMERAS_STANDALONE = TOLM_JSON::DownloadableCamera<TOLM_VIDEO>;

using TOLM_ICON_STANDALONE = TOLM_ICON;
using TOLM_STANDALONEEXTDATA = TOLM_JSON::DescribedExtData;
using TOLM_STANDALONEDATA = TOLM_JSON::PlatformData<TOLM_VIDEO_DETAILS, TOLM_CAMERAS_STANDALONE,
                                                    TOLM_ICON_STANDALONE, TOLM_STANDALONEEXTDATA>;

struct TOLM_VIDEODATA_TEMPLATE : TOLM_STANDALONEDATA {
  int id = 0;
};

struct TOLM_JSONROOT {
  double jsonVersion = 0;
  std::optional<TOLM_ANNOUNCEMENT> announcement;
  List<TOLM_VIDEODATA_TEMPLATE> videoData{std::in_place};
};

// The service also describes films for the console, which this app does not take.

using TOLM_CAMERAS_PS4 = TOLM_VIDEO;
using TOLM_ICON_PS4 = TOLM_ICON;
using TOLM_PS4EXTDATA = TOLM_JSON::DescribedExtData;
using TOLM_PS4DATA =
    TOLM_JSON::PlatformData<TOLM_VIDEO_DETAILS, TOLM_CAMERAS_PS4, TOLM_ICON_PS4, TOLM_PS4EXTDATA>;

}  // namespace tolm::TOLM_JSON_1_0

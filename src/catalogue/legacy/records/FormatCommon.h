#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// What the catalogue formats 1.0 and 1.1 share.
namespace tolm::TOLM_JSON {

/// A text for which null and "" mean different things.
using Text = std::optional<std::string>;

/// A JSON array as the service may send it: the array or any of its entries can be null.
template <class T>
using List = std::optional<std::vector<std::optional<T>>>;

/// The file or address of the sound for each of the four directions.
inline List<std::string> FourTracks(const Text& each = std::nullopt) {
  return std::vector<Text>(4, each);
}

/// The entries that are not null.
inline std::vector<std::string> Entries(const List<std::string>& list) {
  std::vector<std::string> entries;
  if (!list) return entries;
  for (const Text& entry : *list) {
    if (entry) entries.push_back(*entry);
  }
  return entries;
}

inline bool IsBlank(const Text& text) { return !text || text->empty(); }

/// Throws, naming `what`, when the value is null.
template <class T>
const T& Required(const std::optional<T>& value, const char* what) {
  if (!value) throw std::runtime_error(std::string(what) + " is missing or null");
  return *value;
}

struct TOLM_VIDEO_DETAILS {
  std::string author;
  std::string description;
  std::string title;
  std::string warning;
  std::string new_release_badge;
  std::string release_date;
  std::string expiration_date;
  std::string coming_soon;
};

struct TOLM_ICON {
  std::string name;
  Text url = "";

  bool operator==(const TOLM_ICON&) const = default;
};

struct TOLM_EXT_DATA {
  bool download_available = false;
  bool stream_available = false;
  bool emergency_hide = false;
  bool allow_keep = false;
  int priority = 0;
  List<std::string> region_whitelist{std::in_place};
  List<std::string> region_blacklist{std::in_place};
  std::string available_date;
  std::string available_until_date;
  bool use_countdown = false;
  bool use_countdown_end = false;
  std::string countdown_text;
  std::string countdown_end_text;
  std::string countdown_after_text;
  bool disable_controls = false;
  bool one_time_view = false;
  List<std::string> platform_blacklist{std::in_place};
};

/// The "ext" of a film for the console or the desktop.
struct DescribedExtData : TOLM_EXT_DATA {
  Text content_descriptor;
};

/// A camera of a film for the desktop: the format's own camera, and the file to download, which
/// both formats name alike.
template <class Camera>
struct DownloadableCamera : Camera {
  std::string download_video;
  std::string download_video_format;
};

/// A film as one platform gets it.
template <class Details, class Camera, class Icon, class Ext>
struct PlatformData : Details {
  List<Camera> videoData{std::in_place};
  List<Icon> icons{std::in_place};
  std::optional<Ext> extData;
};

}  // namespace tolm::TOLM_JSON

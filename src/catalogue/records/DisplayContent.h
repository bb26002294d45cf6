#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolm {

enum class ImageType { MAIN };

/// One entry of a film's "images".
struct ContentImage {
  std::string type;
  std::optional<std::string> link;
  std::string resolution;
  std::optional<std::string> platform_code;
  std::vector<std::string> urls;
};

/// A film's "ext".
struct ExternalData {
  std::string contentDescriptor;
  bool DownloadAvailable = true;
  std::string downloadUrl;
  bool emergencyHide = false;
  int priority = 0;
  bool StreamingAvailable = true;
  bool allowKeep = true;
};

struct DisplayContent;
/// Shared, so that a page can hold on to a record while a newer catalogue replaces it.
using DisplayContentPtr = std::shared_ptr<DisplayContent>;

/// One film of the catalogue. A text that the feed leaves out is empty, but for the two by which
/// a link may name the film, where an empty one names a film and a missing one none.
struct DisplayContent {
  int id = 0;
  std::optional<std::string> str_id;
  std::string Title;
  std::string Author;
  std::string Description;
  std::string preReleaseDescription;
  std::string timerColor;
  std::string timerBgColor;
  std::string eventId;
  std::optional<std::string> shortName;
  std::string newReleaseBadge;
  bool comingSoon = false;
  std::string comingSoonBadge;
  std::vector<std::string> keywords;
  double creditStartTime = 0;  ///< In seconds; 0 when there are no credits.
  std::vector<std::string> contentWarnings;
  std::string releaseDate;
  std::string expirationDate;
  std::string playback = "concurrent";
  std::string fileSize;
  bool isLocal = false;
  bool isRemoteData = false;
  bool updateNeeded = false;
  std::string updateReason;
  std::string location;  ///< "local" for a download, "sideloaded" for the person's own file.
  std::string quality;
  std::optional<ExternalData> ext;              ///< Read it through `Ext`.
  std::map<ImageType, std::string> imagesDict;  ///< Local paths.

  /// Both throw when the text is not JSON or a value does not fit its field.
  static std::vector<DisplayContentPtr> DeserializeArray(std::string_view json);
  static DisplayContentPtr Deserialize(std::string_view json);

  /// `ext`, or the defaults when the feed had none.
  const ExternalData& Ext() const;

  /// What analytics calls this film.
  std::string GetTrackingId() const;

  std::string contentWarning() const;
  bool isExplicit() const { return !contentWarning().empty(); }

  std::vector<ContentImage> images() const;
  /// Keeps the local main thumbnail, preferring Android's. Logs why, when none will do.
  void SetImages(const std::vector<ContentImage>& offered);
};

}  // namespace tolm

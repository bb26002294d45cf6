#pragma once

#include <string>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/legacy/records/TOLM_VIDEODATA.h"

namespace tolm {

/// One file of a `DownloadSet`.
struct DownloadItem {
  std::string url;
  float chunk = 0;
  int size = -1;
  std::string file;
  bool complete = false;
};

/// The three files of a film's download.
struct DownloadSet {
  DownloadSet() = default;
  /// Also gives the older cache's record of the film the names that the files will have.
  DownloadSet(int uuid, const std::string& icon0url, const std::string& icon1url,
              const std::string& videoUrl);

  DownloadItem icon0;
  DownloadItem icon1;
  DownloadItem video;
  int id = 0;
  float total = -1;
  float current = 0;
  float progress = -1;
  DownloaderGlobals::DownloadState state = DownloaderGlobals::DownloadState::NotDownloaded;
  VideoRecordPtr data;
};

/// `name` with the extension of the file at `url`.
std::string WithExtensionOf(const std::string& name, const std::string& url);

}  // namespace tolm

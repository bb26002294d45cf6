#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/DownloadRequestPlugin.h"

namespace tolm {

/// Builds a request for the download plug-in.
class AndroidDownloadItem {
 public:
  using Text = std::optional<std::string>;
  using Intent = DownloadRequestPlugin::Intent;

  /// For everything that the older cache's record of the film names.
  explicit AndroidDownloadItem(int contentId);
  AndroidDownloadItem(int contentId, std::vector<std::string> urls, Text jsonToWrite);

  void SetWriteJson(std::string text);
  void SetNotification(const Text& title, const Text& image, const Text& classPackageName = {});
  /// An activity that the host does not have means the player's own.
  void SetResultIntent(const std::string& ClassPackageName, Intent::Extras Extras = {});

  /// Built once; later changes do not reach it.
  const DownloadRequestPlugin::DownloadItem& GetJavaObject();

 private:
  int contentId;
  std::vector<std::string> urls;
  bool writeJson = false;
  Text json;
  bool useNotification = false;
  Text notify_Title;
  Text notify_Image;
  std::optional<Intent> notify_ResultIntent;
  std::optional<DownloadRequestPlugin::DownloadItem> jo;
};

}  // namespace tolm

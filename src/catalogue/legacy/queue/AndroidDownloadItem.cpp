#include "catalogue/legacy/queue/AndroidDownloadItem.h"

#include <fmt/format.h>

#include <utility>

#include "catalogue/legacy/cache/TolmCaching2.h"
#include "platform/engine/core/Service.h"

namespace tolm {

AndroidDownloadItem::AndroidDownloadItem(int contentId) : contentId(contentId) {
  const VideoRecordPtr record = TolmCaching2::GetVideoDataOnline(contentId);
  urls.push_back(record->video.value_or(""));
  for (const auto& icon : record->thumbnails) urls.push_back(icon.url.value_or(""));
  for (const std::string& track : TOLM_JSON::Entries(record->audio)) urls.push_back(track);
  SetWriteJson(record->ToJSONString(false));
  SetNotification(record->title, fmt::format("{}{}_0.jpg", TolmCaching2::iconPath, contentId),
                  "com.tarnwickhollow.tolmcardboard.activities.ContentDetailActivity");
}

AndroidDownloadItem::AndroidDownloadItem(int contentId, std::vector<std::string> urls,
                                         Text jsonToWrite)
    : contentId(contentId), urls(std::move(urls)) {
  if (jsonToWrite) SetWriteJson(std::move(*jsonToWrite));
}

void AndroidDownloadItem::SetWriteJson(std::string text) {
  writeJson = true;
  json = std::move(text);
}

void AndroidDownloadItem::SetNotification(const Text& title, const Text& image,
                                          const Text& classPackageName) {
  if (title || image) {
    useNotification = true;
    notify_Title = title;
    notify_Image = image;
  }
  if (!classPackageName) return;
  useNotification = true;
  SetResultIntent(*classPackageName);
}

void AndroidDownloadItem::SetResultIntent(const std::string& ClassPackageName,
                                          Intent::Extras Extras) {
  const bool known = Service<DownloadRequestPlugin>::Get().hasActivity(ClassPackageName);
  notify_ResultIntent =
      Intent{known ? ClassPackageName : DownloadRequestPlugin::kPlayerActivity, std::move(Extras)};
}

const DownloadRequestPlugin::DownloadItem& AndroidDownloadItem::GetJavaObject() {
  if (jo) return *jo;
  jo = {contentId, urls, writeJson ? json : std::nullopt};
  if (useNotification) jo->notification = {notify_Title, notify_Image, notify_ResultIntent};
  return *jo;
}

}  // namespace tolm

/*
 * Picks the films to offer after the current one by walking the category's list from the place
 * behind it. The search does not wrap round, so the last film has no successor. An id of -1 stands
 * for no film and ends the gathering of several.
 */
#include <algorithm>

#include "catalogue/downloads/Downloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "player/VideoPlayerController.h"
#include "player/VideoSceneController.h"

namespace tolm {
namespace {

bool CanBeOffered(int id) {
  using enum DownloaderGlobals::DownloadState;
  const auto state = Downloader::GetDownloadState(id);
  // A download that is running, requested, being cancelled or due for an update rules the film
  // out, even if it could be streamed.
  if (state == Downloading || state == SetToDownload || state == Canceling ||
      state == DownloadedWithUpdate)
    return false;
  const DisplayContentPtr film = KavrinContentLoader::Instance->getContentForId(id);
  return film && film->ext && (film->ext->StreamingAvailable || film->isLocal);
}

}  // namespace

int VideoSceneController::GetNextVideoId(int currentId, const std::vector<int>& categoryList) {
  const auto current = std::ranges::find(categoryList, currentId);
  // A film outside the list starts the search at the top. In {4, 7, 9}, 7 looks from 9 on, 9 finds
  // nothing and 5 begins with 4.
  const auto first = current == categoryList.end() ? categoryList.begin() : current + 1;
  const auto next = std::find_if(first, categoryList.end(), CanBeOffered);
  return next == categoryList.end() ? -1 : *next;
}

std::vector<int> VideoSceneController::GetNextVideosFromCategory(
    int id, const std::vector<int>& categoryList, int desiredCount) {
  std::vector<int> next;
  // Each id found is where the next search starts, so the result keeps the list's order and may be
  // shorter than desired.
  while (std::ssize(next) < desiredCount && (id = GetNextVideoId(id, categoryList)) > 0)
    next.push_back(id);
  return next;
}

std::vector<int> VideoSceneController::GetNextVideosFromCategory(int id, int category, int size) {
  if (category == -1) category = VideoPlayerController::category;
  return GetNextVideosFromCategory(id, KavrinContentLoader::Instance->GetCategoryData(category),
                                   size);
}

std::vector<int> VideoSceneController::GetCurrentCategoryData() {
  return KavrinContentLoader::Instance->GetCategoryData(VideoPlayerController::category);
}

}  // namespace tolm

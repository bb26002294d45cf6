// What the loader answers about films, categories and images.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "catalogue/loader/KavrinContentLoader.h"
#include "catalogue/records/CategoryUtil.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/PictureFile.h"

namespace tolm {

// Takes the film whose string id or short name equals `id`. The numeric id is not compared, so
// "12" finds film 12 only if one of its two texts is "12". The scan follows the order in which
// films were added, so the earliest match wins; a film that lacks both texts never matches, not
// even an empty `id`.
DisplayContentPtr KavrinContentLoader::getContentForId(const std::string& id) const {
  const auto found = std::ranges::find_if(
      MContent, [&](const auto& film) { return film->str_id == id || film->shortName == id; });
  return found == MContent.end() ? nullptr : *found;
}

std::string KavrinContentLoader::GetTitle(int id) const {
  const auto film = getContentForId(id);
  return film ? film->Title : "";
}

// An unknown film gives an empty text, whereas a known one without a string id still gets a
// tracking id, built from its number.
std::string KavrinContentLoader::GetTrackingId(int id) const {
  const auto film = getContentForId(id);
  return film ? film->GetTrackingId() : "";
}

// A film without a record keeps its place as an empty text, so the positions still match
// `recommendedIdList`. With film 7 tracked as "a", 8 unknown and 9 tracked as "c", the result is
// "a,,c".
std::string KavrinContentLoader::GetTrackingIdList(
    const std::vector<int>& recommendedIdList) const {
  std::vector<std::string> trackingIds;
  for (const int id : recommendedIdList) trackingIds.push_back(GetTrackingId(id));
  return fmt::to_string(fmt::join(trackingIds, ","));
}

bool KavrinContentLoader::isLocal(int id) {
  const auto film = getContentForId(id);
  return film && film->isLocal;
}

// Answered from the record's location, as the wrapper may throw when asked this.
bool KavrinContentLoader::isSideloaded(int id) {
  const auto film = getContentForId(id);
  return film && film->location == "sideloaded";
}

bool KavrinContentLoader::isRemoteData(int id) {
  const auto film = getContentForId(id);
  return film && film->isRemoteData;
}

// Narrows the wrapper's list to films that have a record, each once, at its first position. If the
// wrapper gives 5, 3, 5, 9 and 9 has no record, the result is 5, 3.
std::vector<int> KavrinContentLoader::GetCategoryData(int categoryId) {
  std::vector<int> ids;
  std::unordered_set<int> seen;
  for (const int id : wrapper->GetCategoryData(categoryId)) {
    if (MContent.contains(id) && seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

std::string KavrinContentLoader::GetCategoriesTitle(int categoryId, bool translate) {
  const CategoriesPtr categories = GetCategories();
  return categories ? CategoryUtil::GetCategoryTitle(*categories, categoryId, translate) : "";
}

// LOCAL_ONLY is reported only while there are films to show; with an empty catalogue it becomes
// NONE. The other types pass through even then.
LoadingType KavrinContentLoader::GetContentLoadingType() {
  const LoadingType type = wrapper->GetContentLoadingType();
  return type == LoadingType::LOCAL_ONLY && MContent.empty() ? LoadingType::NONE : type;
}

TexturePtr KavrinContentLoader::getImage(int id, ImageType type) {
  const auto film = getContentForId(id);
  // Clear, so that a tile shows its blank.
  if (!film || !film->imagesDict.contains(type)) return Texture::FromColor(kClear);
  // Its file is named by a hash, which would tell a person nothing.
  const std::string& path = film->imagesDict.at(type);
  return LoadImage(path, fmt::format("of film {} ({})", id, path));
}

TexturePtr KavrinContentLoader::loadImage(const std::string& url) { return LoadImage(url, url); }

// The cache is keyed by `url` alone, so on a hit `source` is ignored. The wrapper is asked first,
// and the file is read only when it returns null. The error code keeps the file check from
// throwing, so a path that cannot be examined counts as no file. A null result is stored too, and
// is returned for as long as its entry stays.
TexturePtr KavrinContentLoader::LoadImage(const std::string& url, std::string source) {
  if (const auto cached = imageCache.find(url); cached != imageCache.end()) return cached->second;
  TexturePtr texture = wrapper->loadImage(url);
  std::error_code ignored;
  if (!texture && std::filesystem::is_regular_file(url, ignored))
    texture = Texture::FromFile(url, std::move(source));
  return imageCache[url] = texture;
}

// Given bytes replace whatever the cache holds for `url`, and later calls by that key get the new
// texture. The producer owns the bytes and a copy of the url, so it does not depend on the
// caller's arguments when it runs.
TexturePtr KavrinContentLoader::loadImage(const std::string& url,
                                          std::optional<std::string> bytes) {
  if (!bytes) return loadImage(url);
  auto decode = [file = std::move(*bytes), url] {
    return Service<PictureDecoder>::Get().Decode(file, url);
  };
  return imageCache[url] = Texture::FromProducer(Texture::Kind::Deferred, std::move(decode));
}

std::optional<std::string> KavrinContentLoader::loadRawImageBytes(const std::string& url) const {
  return ReadPicture(url);
}

// From here on the wrapper answers alone: ids are passed on without a check that the catalogue has
// a record for them.
std::optional<std::string> KavrinContentLoader::Get360StaticImages(int id) {
  return wrapper->Get360StaticImages(id);
}

bool KavrinContentLoader::HasAudio(int camera, int contentId) {
  return wrapper->HasAudio(camera, contentId);
}

std::vector<std::string> KavrinContentLoader::GetAudio(int camera, int contentId) {
  return wrapper->GetAudio(camera, contentId);
}

std::string KavrinContentLoader::GetVideo(int camera, int contentId) {
  return wrapper->GetVideo(camera, contentId);
}

std::string KavrinContentLoader::GetVideoFormat(int camera, int contentId) {
  return wrapper->GetVideoFormat(camera, contentId);
}

std::string KavrinContentLoader::GetEmbeddedAudioType(int camera, int contentId) {
  return wrapper->GetEmbeddedAudioType(camera, contentId);
}

std::vector<int> KavrinContentLoader::getLocalContentVersionInfo(int id) {
  return wrapper->getLocalContentVersionInfo(id);
}

}  // namespace tolm

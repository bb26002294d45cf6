/*
 * Connects the loader to the `ContentPlugin` service. A feed arrives by callback and is only
 * stored, under a mutex; `update` takes it on a later frame, reads the category list and starts
 * `Parse`, which decodes the films on a worker and hands them to the listener on the main thread.
 * Configurations skip this path and reach the listener on the thread that delivers them. The other
 * calls go to the plug-in, with its texts converted where needed. `OnDestroy` has to run before
 * this object goes, because the callbacks are bound to it.
 */
#include "catalogue/loader/KavrinContentLoaderAndroid.h"

#include <stdexcept>
#include <utility>

#include "catalogue/downloads/ContentDownloader.h"
#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "shell/qa/QAVisibilityManager.h"

namespace tolm {

KavrinContentLoaderAndroid::KavrinContentLoaderAndroid()
    : _instance(Service<ContentPlugin>::Get()) {
  // The forced reload is costly enough to matter only when the setting really changes, so an
  // unchanged one leaves the plug-in alone.
  if (const bool qa = QAVisibilityManager::isQABuild(); _instance.contentQA() != qa) {
    _instance.setContentQA(qa);
    _instance.reloadAllContent(true);
  }
  _instance.setPlatform("DAYDREAM");
  androidListener = std::make_unique<AndroidListener>();
  androidListener->Del_OnContentUpdated =
      std::bind_front(&KavrinContentLoaderAndroid::OnContentUpdated, this);
  androidListener->Del_OnConfigurationUpdated =
      std::bind_front(&KavrinContentLoaderAndroid::OnConfigurationUpdated, this);
  // Registered last, with both delegates bound, since the plug-in may call from its own thread as
  // soon as it knows the listener.
  _instance.addListener(*androidListener);
}

void KavrinContentLoaderAndroid::AndroidListener::onContentUpdated(std::string contentArray) {
  if (Del_OnContentUpdated) Del_OnContentUpdated(std::move(contentArray));
}

void KavrinContentLoaderAndroid::AndroidListener::onConfigurationUpdated(
    std::string configuration) {
  if (Del_OnConfigurationUpdated) Del_OnConfigurationUpdated(std::move(configuration));
}

void KavrinContentLoaderAndroid::OnDestroy() {
  // Makes a second call harmless, as the first one leaves the pointer null.
  if (!androidListener) return;
  // Removed first: once that returns no callback is under way to meet an emptied delegate.
  _instance.removeListener(*androidListener);
  androidListener.reset();
}

void KavrinContentLoaderAndroid::OnContentUpdated(std::string contentArray) {
  std::lock_guard lock(handOverMutex);
  // Only the latest feed is kept: if two arrive between frames, the first is overwritten and never
  // parsed.
  jsonSerializedData = std::move(contentArray);
}

void KavrinContentLoaderAndroid::OnConfigurationUpdated(std::string configuration) {
  // An empty text stands for no configuration and is passed on as null.
  listener->onConfigurationUpdate(
      configuration.empty() ? nullptr : Configuration::Deserialize(configuration));
}

std::optional<std::string> KavrinContentLoaderAndroid::TakeFeed() {
  std::lock_guard lock(handOverMutex);
  // Emptying the slot makes each feed be taken once. An empty text is still a feed and differs
  // from `nullopt`, which means that none has come.
  return std::exchange(jsonSerializedData, std::nullopt);
}

void KavrinContentLoaderAndroid::update() {
  auto feed = TakeFeed();
  if (!feed) return;
  Log::Info("Loading updated CMS Data from android");
  // Numbered here, in the order of taking, before the parsing can change that order. The routine
  // runs on the loader, so the loader must exist by now.
  KavrinContentLoader::Instance->Start(Parse(std::move(*feed), ++feedsTaken));
  try {
    // Assigned only after the whole list has been read, so a failure leaves the previous
    // categories in use.
    categories =
        std::make_shared<Categories>(Categories::Deserialize(_instance.getCategoriesSerialized()));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the category list cannot be read: {}", error.what()));
  }
}

Routine KavrinContentLoaderAndroid::Parse(std::string feed, int number) {
  // The frame is allowed to finish before the parsing goes to a worker.
  co_await EndOfFrame();
  co_await ToWorker();
  std::vector<DisplayContentPtr> films;
  try {
    // An empty feed is not an error: it goes on as a catalogue without films.
    if (!feed.empty()) films = DisplayContent::DeserializeArray(feed);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("the catalogue feed cannot be read: {}", error.what()));
    // Leaves `newestParsed` alone, so an unreadable feed neither replaces the catalogue nor blocks
    // an older one still being read.
    co_return;
  }
  co_await ToMainThread();

  // A long feed may be overtaken by a shorter one that came after it.
  if (number < newestParsed) {
    Log::Info("a catalogue feed is dropped, since a newer one was read first");
    co_return;
  }
  newestParsed = number;
  // The loader numbers the list again, because its own `Publish` goes through a worker once more.
  listener->onContentUpdate(std::move(films));
}

std::optional<std::string> KavrinContentLoaderAndroid::Get360StaticImages(int id) {
  const auto stills = _instance.Get360StaticImagesForContent(id);
  if (!stills) return std::nullopt;
  // The stills come as one text parted by bars: `a.jpg|b.jpg` gives `a.jpg`. Without a bar `find`
  // returns `npos`, and the whole text is taken.
  return stills->substr(0, stills->find('|'));
}

std::vector<int> KavrinContentLoaderAndroid::GetCategoryData(int categoryId) {
  std::vector<int> ids;
  if (categories && categories->categoryLookupTable.contains(categoryId)) {
    ids = categories->categoryLookupTable.at(categoryId).contentIds;
  }
  if (categoryId == Categories::DOWNLOADS) {
    // Added even when there is no category list yet. An id may then appear twice, which the
    // loader's own `GetCategoryData` evens out.
    for (const int id : ContentDownloader::GetAllDownloads()) ids.push_back(id);
  }
  return ids;
}

DisplayContentPtr KavrinContentLoaderAndroid::GetContentDisplayData(int id) {
  const std::string record = _instance.getContentDisplayData(id);
  // The plug-in answers with an empty text when it has no record, and that becomes null here.
  return record.empty() ? nullptr : DisplayContent::Deserialize(record);
}

void KavrinContentLoaderAndroid::SetContentLoadingType(LoadingType type) {
  // The type crosses to the plug-in as text, so `ToString` and `ParseLoadingType` have to agree on
  // the names.
  _instance.setContentLoadingType(ToString(type));
}

LoadingType KavrinContentLoaderAndroid::GetContentLoadingType() {
  return ParseLoadingType(_instance.getContentLoadingTypeAsString());
}

std::vector<std::string> KavrinContentLoaderAndroid::GetAudio(int camera, int id) {
  if (!_instance.hasAudio(camera, id)) return {};
  return _instance.getAudio(camera, id);
}

std::string KavrinContentLoaderAndroid::GetVideoFormat(int camera, int id) {
  return _instance.getVideoFormat(camera, id);
}

std::string KavrinContentLoaderAndroid::GetEmbeddedAudioType(int camera, int id) {
  return _instance.getEmbeddedAudioType(camera, id);
}

bool KavrinContentLoaderAndroid::isSideloaded(int) {
  throw std::logic_error("isSideloaded is not implemented by the back end; ask the loader");
}

std::vector<int> KavrinContentLoaderAndroid::getLocalContentVersionInfo(int id) {
  std::vector<int> versions;
  for (const std::string& part : Split(_instance.getLocalVideoVersionInfo(id), ',')) {
    const auto version = ParseInt(part);
    // One unreadable part discards them all, because a version is known by its place: the video
    // first, then each sound file. With `3,x,5`, skipping the middle part would give the 5 to the
    // wrong file.
    if (!version) return {};
    versions.push_back(*version);
  }
  return versions;
}

}  // namespace tolm

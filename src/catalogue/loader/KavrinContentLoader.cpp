// The loader's life: reloading, publishing and telling its listeners.

#include "catalogue/loader/KavrinContentLoader.h"

#include <algorithm>

#include "catalogue/downloads/DownloaderGlobals.h"
#include "catalogue/loader/KavrinContentLoaderFactory.h"
#include "platform/engine/scene/Singleton.h"
#include "shell/qa/AndroidStagingManager.h"

namespace tolm {

void KavrinContentLoader::Listener::onContentUpdated(
    const std::vector<int>& availableContent) const {
  // Calling an empty `std::function` throws, so this test lets a listener set only the callback it
  // wants.
  if (Del_OnContentUpdated) Del_OnContentUpdated(availableContent);
}

void KavrinContentLoader::Listener::onConfigurationUpdated(const ConfigurationPtr& config) const {
  if (Del_OnConfigurationUpdated) Del_OnConfigurationUpdated(config);
}

KavrinContentLoader::KavrinContentLoader(std::unique_ptr<ContentLoadingInterface> backEnd)
    : wrapper(std::move(backEnd)) {
  if (wrapper) wrapper->setListener(this);
}

void KavrinContentLoader::OnCreate() {
  // `BecomeSingleton` stands first so that it also runs for a loader that was handed its back end;
  // only the factory is skipped for that one.
  if (!BecomeSingleton(Instance, *this) || wrapper) return;
  try {
    wrapper = KavrinContentLoaderFactory::create(*this);
  } catch (...) {
    // Without a back end there is no catalogue to ask.
    Owner().DestroyNow();
    throw;
  }
}

void KavrinContentLoader::OnDestroy() {
  // Null when `OnCreate` stopped before making a back end.
  if (wrapper) wrapper->OnDestroy();
}

void KavrinContentLoader::AddListener(std::shared_ptr<Listener> listener) {
  std::lock_guard lock(mutex);
  listeners.push_back(std::move(listener));
}

void KavrinContentLoader::RemoveListener(const std::shared_ptr<Listener>& listener) {
  std::lock_guard lock(mutex);
  const auto found = std::ranges::find(listeners, listener);
  // Takes out one entry, so a listener that was added twice is still called once.
  if (found != listeners.end()) listeners.erase(found);
}

bool KavrinContentLoader::HasListeners() const {
  std::lock_guard lock(mutex);
  return !listeners.empty();
}

void KavrinContentLoader::SetJSONMode(TolmJsonURLModes mode) {
  jsonMode = mode;
  // A scene sets the mode before there is a back end; the first reload passes it on.
  if (wrapper) initJsonMode();
}

void KavrinContentLoader::initJsonMode() {
  // Staging overrides the mode, but `jsonMode` keeps its value and `JSONMode` still reports it.
  if (AndroidStagingManager::Staging()) return SetContentLoadingType(LoadingType::STAGING);
  switch (jsonMode) {
    case TolmJsonURLModes::RELEASE_NONETWORK:
      return SetContentLoadingType(LoadingType::SIDELOADED);
    case TolmJsonURLModes::RELEASE:
      return SetContentLoadingType(LoadingType::ONLINE);
    case TolmJsonURLModes::STAGING_PUBLIC:
    case TolmJsonURLModes::STAGING_INTERNAL:
      return SetContentLoadingType(LoadingType::STAGING);
  }
}

// The loading type is passed on before the reload, so that the back end reloads with the type
// chosen now. `availableIds` is not cleared and keeps the last publication's films until the next
// one.
void KavrinContentLoader::ReloadAllContent(bool forceReload) {
  MContent = {};
  initJsonMode();
  imageCache.clear();
  wrapper->ReloadAllContent(forceReload);
}

// The film stays in `MContent` and `availableIds`: deleting concerns its files, and listeners hear
// the same ids again.
void KavrinContentLoader::DeleteContent(int id) {
  wrapper->DeleteContent(id);
  Announce();
}

bool KavrinContentLoader::PrepareStreaming(int contentId) {
  const bool ready = wrapper->PrepareStreaming(contentId);
  if (ready) DownloaderGlobals::Del_OnStreamReady.Raise(contentId);
  return ready;
}

void KavrinContentLoader::onContentUpdate(std::vector<DisplayContentPtr> content) {
  // The number is taken on arrival, before the work leaves the main thread, so it records the
  // order in which catalogues came.
  Start(Publish(std::move(content), ++publicationsBegun));
}

Routine KavrinContentLoader::Publish(std::vector<DisplayContentPtr> content, int number) {
  co_await ToWorker();
  // The worker fills only these locals. The members are touched after the return to the main
  // thread, so their readers there need no lock.
  ContentMap records;
  std::vector<int> ids;
  for (const DisplayContentPtr& record : content) {
    if (records.Add(record)) ids.push_back(record->id);
  }
  co_await ToMainThread();

  // Workers finish in any order, and an older catalogue must not replace a newer one.
  if (number < newestPublished) co_return;
  // If catalogues 1 and 2 are under way and 2 finishes first, this becomes 2, and 1 then stops at
  // the test above.
  newestPublished = number;
  lastLoadState = wrapper->GetContentLoadingType();
  MContent = std::move(records);
  availableIds = std::move(ids);
  Announce();
}

void KavrinContentLoader::Announce() {
  // Set before anyone is told, so a listener that checks it sees true.
  HasLoadedData = true;
  {
    // Held during the calls, which is why `RemoveListener` on another thread waits. The mutex is
    // recursive, so a listener may add or remove listeners from inside its call.
    std::lock_guard lock(mutex);
    // A copy, because a listener may remove itself.
    for (const auto& listener : std::vector(listeners)) listener->onContentUpdated(availableIds);
  }
  // Raised once the lock is released, so subscribers do not hold up the plug-in's thread.
  ContentUpdate.Raise();
}

void KavrinContentLoader::onConfigurationUpdate(ConfigurationPtr delivered) {
  std::lock_guard lock(mutex);
  // Stored before the calls, so `mConfiguration` already gives the new one to a listener that
  // asks. A listener added later is not told of it and has to ask.
  configuration = delivered;
  for (const auto& listener : std::vector(listeners)) listener->onConfigurationUpdated(delivered);
}

ConfigurationPtr KavrinContentLoader::mConfiguration() const {
  std::lock_guard lock(mutex);
  // The caller gets its own shared pointer, which stays valid when a newer configuration takes
  // this one's place.
  return configuration;
}

}  // namespace tolm

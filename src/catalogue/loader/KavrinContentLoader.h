#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/loader/ContentLoadingInterface.h"
#include "catalogue/records/ContentMap.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// The catalogue of the running app. It answers questions about films from its records, and passes
/// everything about their files to its back end. Needs the `ContentPlugin` service.
class KavrinContentLoader : public Component,
                            public InterfaceListener,
                            public ContentLoadingWrapperInterface {
 public:
  using LoadingType = tolm::LoadingType;

  /// Hears of catalogues on the main thread and of configurations on the plug-in's.
  struct Listener {
    using OnContentUpdated = std::function<void(const std::vector<int>& availableContent)>;
    using OnConfigurationUpdated = std::function<void(const ConfigurationPtr& config)>;

    OnContentUpdated Del_OnContentUpdated;
    OnConfigurationUpdated Del_OnConfigurationUpdated;

    void onContentUpdated(const std::vector<int>& availableContent) const;
    void onConfigurationUpdated(const ConfigurationPtr& config) const;
  };

  /// Without a back end it takes the platform's.
  explicit KavrinContentLoader(std::unique_ptr<ContentLoadingInterface> backEnd = nullptr);

  static inline Ref<KavrinContentLoader> Instance;
  /// After every publication and every deletion.
  static inline Event<> ContentUpdate;
  static inline bool HasLoadedData = false;

  /// Empty from a reload until the next publication.
  ContentMap MContent;
  /// The films of the last publication, in the feed's order.
  std::vector<int> availableIds;
  LoadingType lastLoadState = LoadingType::STAGING;

  ConfigurationPtr mConfiguration() const;
  TolmJsonURLModes JSONMode() const { return jsonMode; }
  void SetJSONMode(TolmJsonURLModes mode);

  void AddListener(std::shared_ptr<Listener> listener);
  /// Waits for a call to the listener that another thread is making.
  void RemoveListener(const std::shared_ptr<Listener>& listener);
  bool HasListeners() const;

  // From the records. A film that is not in the catalogue gives null, an empty text or false.
  DisplayContentPtr getContentForId(int id) const { return MContent.Find(id); }
  /// By string id or short name.
  DisplayContentPtr getContentForId(const std::string& id) const;
  std::string GetTitle(int id) const;
  std::string GetTrackingId(int id) const;
  std::string GetTrackingIdList(const std::vector<int>& recommendedIdList) const;
  bool isLocal(int id) override;
  bool isSideloaded(int id) override;
  bool isRemoteData(int id) override;

  CategoriesPtr GetCategories() override { return wrapper->GetCategories(); }
  /// The category's films that are in the catalogue, each once.
  std::vector<int> GetCategoryData(int categoryId) override;
  std::string GetCategoriesTitle(int categoryId, bool translate);

  /// Blank when the film has no such image; null when its file is missing.
  TexturePtr getImage(int id, ImageType type);
  TexturePtr loadImage(const std::string& url) override;
  TexturePtr loadImage(const std::string& url, std::optional<std::string> bytes);
  bool hasImageLoaded(const std::string& url) const { return imageCache.contains(url); }
  std::optional<std::string> loadRawImageBytes(const std::string& url) const;

  void ReloadAllContent(bool forceReload) override;
  void DeleteContent(int id) override;
  /// Raises `DownloaderGlobals::Del_OnStreamReady` at once when it answers true.
  bool PrepareStreaming(int contentId) override;
  /// As the back end's, but NONE when it is LOCAL_ONLY and there are no films.
  LoadingType GetContentLoadingType() override;

  // Passed to the back end as they are.
  bool checkWrapperIsLocal(int id) { return wrapper->isLocal(id); }
  bool checkWrapperIsRemoteData(int id) { return wrapper->isRemoteData(id); }
  std::optional<std::string> Get360StaticImages(int id) override;
  void RefreshLocalContent() override { wrapper->RefreshLocalContent(); }
  DisplayContentPtr updateContent(int id) override { return wrapper->updateContent(id); }
  void SetContentLoadingType(LoadingType type) override { wrapper->SetContentLoadingType(type); }
  std::string GetLoadingUrl() override { return wrapper->GetLoadingUrl(); }
  void FetchConfigurationData() override { wrapper->FetchConfigurationData(); }
  bool HasAudio(int camera, int contentId) override;
  std::vector<std::string> GetAudio(int camera, int contentId) override;
  std::string GetVideo(int camera, int contentId) override;
  std::string GetVideoFormat(int camera, int contentId) override;
  std::string GetEmbeddedAudioType(int camera, int contentId) override;
  void DownloadContent(int contentId) override { wrapper->DownloadContent(contentId); }
  bool CheckForContentUpdate(int id) override { return wrapper->CheckForContentUpdate(id); }
  std::vector<int> getLocalContentVersionInfo(int id) override;

  void onContentUpdate(std::vector<DisplayContentPtr> content) override;
  void onConfigurationUpdate(ConfigurationPtr delivered) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { ReloadAllContent(false); }
  void OnFrame() override { wrapper->update(); }
  void OnDestroy() override;

  void initJsonMode();
  /// `loadImage`, naming the picture by `source` when it is refused.
  TexturePtr LoadImage(const std::string& url, std::string source);
  Routine Publish(std::vector<DisplayContentPtr> content, int number);
  void Announce();

  /// By path; null where there was no file.
  static inline std::unordered_map<std::string, TexturePtr> imageCache;

  std::unique_ptr<ContentLoadingInterface> wrapper;
  TolmJsonURLModes jsonMode = TolmJsonURLModes::RELEASE;
  int publicationsBegun = 0;
  int newestPublished = 0;

  mutable std::recursive_mutex mutex;  ///< Guards the two below, which the plug-in's thread uses.
  std::vector<std::shared_ptr<Listener>> listeners;
  ConfigurationPtr configuration;
};

}  // namespace tolm

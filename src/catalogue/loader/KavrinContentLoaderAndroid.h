#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/loader/ContentLoadingInterface.h"
#include "platform/engine/scene/Routine.h"
#include "platform/host/ContentPlugin.h"

namespace tolm {

/// The loader's back end over the host's content plug-in.
class KavrinContentLoaderAndroid final : public ContentLoadingInterface {
 public:
  /// What the plug-in calls back, on a thread of its own; each call goes to its delegate.
  class AndroidListener final : public ContentPlugin::DeserializeCallback {
   public:
    using OnContentUpdated = std::function<void(std::string contentArray)>;
    using OnConfigurationUpdated = std::function<void(std::string configuration)>;

    OnContentUpdated Del_OnContentUpdated;
    OnConfigurationUpdated Del_OnConfigurationUpdated;

    void onContentUpdated(std::string contentArray) override;
    void onConfigurationUpdated(std::string configuration) override;
  };

  KavrinContentLoaderAndroid();

  /// Takes over the catalogue that the plug-in delivered last, if there is a new one.
  void update() override;
  InterfaceListener* getListener() const override { return listener; }
  void setListener(InterfaceListener* newListener) override { listener = newListener; }
  void SetLoadingUrl(const std::string&) override {}

  std::optional<std::string> Get360StaticImages(int id) override;
  /// The loader reads the file itself.
  TexturePtr loadImage(const std::string&) override { return nullptr; }

  void RefreshLocalContent() override { _instance.refreshLocalContent(); }
  void ReloadAllContent(bool force) override { _instance.reloadAllContent(force); }
  CategoriesPtr GetCategories() override { return categories; }
  std::vector<int> GetCategoryData(int categoryId) override;
  DisplayContentPtr updateContent(int) override { return nullptr; }
  /// The plug-in's own record of the film, or null.
  DisplayContentPtr GetContentDisplayData(int id);

  void SetContentLoadingType(LoadingType type) override;
  std::string GetLoadingUrl() override { return _instance.getLoadingURL(); }
  LoadingType GetContentLoadingType() override;
  void FetchConfigurationData() override { _instance.fetchConfigurationData(); }

  bool HasAudio(int camera, int id) override { return _instance.hasAudio(camera, id); }
  std::vector<std::string> GetAudio(int camera, int id) override;
  std::string GetVideo(int camera, int id) override { return _instance.getVideo(camera, id); }
  std::string GetVideoFormat(int camera, int id) override;
  std::string GetEmbeddedAudioType(int camera, int id) override;

  void DeleteContent(int id) override { _instance.deleteContent(id); }
  bool PrepareStreaming(int id) override { return _instance.prepareStreaming(id); }
  void DownloadContent(int id) override { _instance.downloadContent(id); }

  bool isLocal(int id) override { return _instance.isLocal(id); }
  /// Throws: the loader answers this from its records.
  bool isSideloaded(int id) override;
  bool isRemoteData(int id) override { return _instance.isLink(id); }
  bool CheckForContentUpdate(int id) override { return _instance.checkForContentUpdate(id); }
  std::vector<int> getLocalContentVersionInfo(int id) override;

  /// No callbacks come after it; the plug-in stays.
  void OnDestroy() override;

 private:
  void OnContentUpdated(std::string contentArray);
  void OnConfigurationUpdated(std::string configuration);

  std::optional<std::string> TakeFeed();
  Routine Parse(std::string feed, int number);

  ContentPlugin& _instance;
  InterfaceListener* listener = nullptr;
  std::unique_ptr<AndroidListener> androidListener;
  CategoriesPtr categories;
  int feedsTaken = 0;
  int newestParsed = 0;

  std::mutex handOverMutex;
  std::optional<std::string> jsonSerializedData;  ///< The newest feed that was not yet taken.
};

}  // namespace tolm

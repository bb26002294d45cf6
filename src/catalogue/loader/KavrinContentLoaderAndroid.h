#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/loader/ContentLoadingInterface.h"
#include "platform/engine/scene/Routine.h"
#include "platform/host/ContentPlugin.h"

namespace tolm {

/// The loader's back end over the host's content plug-in.
class KavrinContentLoaderAndroid final : public ContentLoadingInterface,
                                         private ContentPlugin::DeserializeCallback {
 public:
  KavrinContentLoaderAndroid();

  /// Takes over the catalogue that the plug-in delivered last, if there is a new one.
  void update() override;
  InterfaceListener* getListener() const override { return listener; }
  void setListener(InterfaceListener* newListener) override { listener = newListener; }
  void SetLoadingUrl(const std::string&) override {}

  std::optional<std::string> Get360StaticImages(int id) override;
  /// The loader reads the file itself.
  TexturePtr loadImage(const std::string&) override { return nullptr; }

  void RefreshLocalContent() override { plugin.refreshLocalContent(); }
  void ReloadAllContent(bool force) override { plugin.reloadAllContent(force); }
  CategoriesPtr GetCategories() override { return categories; }
  std::vector<int> GetCategoryData(int categoryId) override;
  DisplayContentPtr updateContent(int) override { return nullptr; }
  /// The plug-in's own record of the film, or null.
  DisplayContentPtr GetContentDisplayData(int id);

  void SetContentLoadingType(LoadingType type) override;
  std::string GetLoadingUrl() override { return plugin.getLoadingURL(); }
  LoadingType GetContentLoadingType() override;
  void FetchConfigurationData() override { plugin.fetchConfigurationData(); }

  bool HasAudio(int camera, int id) override { return plugin.hasAudio(camera, id); }
  std::vector<std::string> GetAudio(int camera, int id) override;
  std::string GetVideo(int camera, int id) override { return plugin.getVideo(camera, id); }
  std::string GetVideoFormat(int camera, int id) override;
  std::string GetEmbeddedAudioType(int camera, int id) override;

  void DeleteContent(int id) override { plugin.deleteContent(id); }
  bool PrepareStreaming(int id) override { return plugin.prepareStreaming(id); }
  void DownloadContent(int id) override { plugin.downloadContent(id); }

  bool isLocal(int id) override { return plugin.isLocal(id); }
  /// Throws: the loader answers this from its records.
  bool isSideloaded(int id) override;
  bool isRemoteData(int id) override { return plugin.isLink(id); }
  bool CheckForContentUpdate(int id) override { return plugin.checkForContentUpdate(id); }
  std::vector<int> getLocalContentVersionInfo(int id) override;

  void OnDestroy() override { plugin.removeListener(*this); }

 private:
  void onContentUpdated(std::string contentArray) override;
  void onConfigurationUpdated(std::string configuration) override;

  std::optional<std::string> TakeFeed();
  Routine Parse(std::string feed, int number);

  ContentPlugin& plugin;
  InterfaceListener* listener = nullptr;
  CategoriesPtr categories;
  int feedsTaken = 0;
  int newestParsed = 0;

  std::mutex handOverMutex;
  std::optional<std::string> jsonSerializedData;  ///< The newest feed that was not yet taken.
};

}  // namespace tolm

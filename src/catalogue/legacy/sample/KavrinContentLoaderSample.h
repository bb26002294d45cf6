#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/loader/ContentLoadingInterface.h"

namespace tolm {

/// A back end that needs no plug-in and no service: fifty made-up films, with downloads that are
/// only simulated.
class KavrinContentLoaderSample : public ContentLoadingInterface {
 public:
  KavrinContentLoaderSample();

  void update() override;
  InterfaceListener* getListener() const override { return listener; }
  void setListener(InterfaceListener* value) override { listener = value; }
  void SetLoadingUrl(const std::string& value) override { url = value; }
  std::string GetLoadingUrl() override { return url; }

  std::optional<std::string> Get360StaticImages(int id) override;
  /// One pixel, of a colour that the path decides.
  TexturePtr loadImage(const std::string& path) override;

  void RefreshLocalContent() override { ReloadAllContent(false); }
  void ReloadAllContent(bool force) override;
  CategoriesPtr GetCategories() override;
  std::vector<int> GetCategoryData(int categoryId) override;
  DisplayContentPtr updateContent(int id) override;

  void SetContentLoadingType(LoadingType value) override { type = value; }
  LoadingType GetContentLoadingType() override { return LoadingType::ONLINE; }
  void FetchConfigurationData() override { listener->onConfigurationUpdate(nullptr); }

  bool HasAudio(int, int) override { return false; }
  std::vector<std::string> GetAudio(int, int) override { return {}; }
  std::string GetVideo(int, int) override { return {}; }
  std::string GetVideoFormat(int, int) override { return {}; }
  std::string GetEmbeddedAudioType(int, int) override { return {}; }

  void DeleteContent(int id) override;
  bool PrepareStreaming(int) override { return true; }
  void DownloadContent(int contentId) override;
  /// Keeps the progress, from which another download goes on.
  void cancelDownload(int id);

  bool isLocal(int id) override { return Flag(id, &DisplayContent::isLocal); }
  bool isSideloaded(int) override { return false; }
  bool isRemoteData(int id) override { return Flag(id, &DisplayContent::isRemoteData); }
  bool CheckForContentUpdate(int id) override { return Flag(id, &DisplayContent::updateNeeded); }
  std::vector<int> getLocalContentVersionInfo(int) override { return {}; }

  void OnDestroy() override {}

 private:
  bool Flag(int id, bool DisplayContent::*flag) const;

  InterfaceListener* listener = nullptr;
  std::map<int, DisplayContentPtr> fakeContent;
  std::map<int, bool> downloadFake;
  std::map<int, float> downloadProgress;
  std::vector<int> downloadedList;
  CategoriesPtr categories;
  std::string url = "https://films.example/sample/catalogue.json";
  LoadingType type = LoadingType::STAGING;
  /// The two halves of a film's record; its id goes between them.
  std::string jsonBegin;
  std::string jsonEnd;
};

}  // namespace tolm

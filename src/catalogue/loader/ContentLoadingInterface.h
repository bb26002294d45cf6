#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/loader/LoadingType.h"
#include "catalogue/records/Categories.h"
#include "catalogue/records/Configuration.h"
#include "catalogue/records/DisplayContent.h"
#include "platform/engine/graphics/Texture.h"

namespace tolm {

/// What a back end reports to.
class InterfaceListener {
 public:
  /// On the main thread.
  virtual void onContentUpdate(std::vector<DisplayContentPtr> content) = 0;
  /// On any thread; null when there is no configuration.
  virtual void onConfigurationUpdate(ConfigurationPtr configuration) = 0;

 protected:
  ~InterfaceListener() = default;
};

/// The questions and requests that the loader and its back end both take. `camera` is always 0.
class ContentLoadingWrapperInterface {
 public:
  virtual ~ContentLoadingWrapperInterface() = default;

  /// The path or address of the film's first 360-degree still.
  virtual std::optional<std::string> Get360StaticImages(int id) = 0;
  virtual TexturePtr loadImage(const std::string& url) = 0;

  virtual void RefreshLocalContent() = 0;
  virtual void ReloadAllContent(bool force) = 0;
  /// Null before the first category list.
  virtual CategoriesPtr GetCategories() = 0;
  virtual std::vector<int> GetCategoryData(int categoryId) = 0;
  virtual DisplayContentPtr updateContent(int id) = 0;

  virtual void SetContentLoadingType(LoadingType type) = 0;
  virtual std::string GetLoadingUrl() = 0;
  virtual LoadingType GetContentLoadingType() = 0;
  virtual void FetchConfigurationData() = 0;

  virtual bool HasAudio(int camera, int contentId) = 0;
  /// Empty unless the film's sound is in files of its own.
  virtual std::vector<std::string> GetAudio(int camera, int contentId) = 0;
  virtual std::string GetVideo(int camera, int contentId) = 0;
  virtual std::string GetVideoFormat(int camera, int contentId) = 0;
  virtual std::string GetEmbeddedAudioType(int camera, int contentId) = 0;

  virtual void DeleteContent(int id) = 0;
  /// True when the film can be streamed now.
  virtual bool PrepareStreaming(int contentId) = 0;
  virtual void DownloadContent(int contentId) = 0;

  virtual bool isLocal(int id) = 0;
  virtual bool isSideloaded(int id) = 0;
  virtual bool isRemoteData(int id) = 0;
  virtual bool CheckForContentUpdate(int id) = 0;
  /// The version of the video on the device, then of each sound file; empty when unknown.
  virtual std::vector<int> getLocalContentVersionInfo(int id) = 0;

  virtual void OnDestroy() = 0;
};

/// A back end of the loader.
class ContentLoadingInterface : public ContentLoadingWrapperInterface {
 public:
  /// Once a frame.
  virtual void update() = 0;
  virtual InterfaceListener* getListener() const = 0;
  virtual void setListener(InterfaceListener* listener) = 0;
  virtual void SetLoadingUrl(const std::string& url) = 0;
};

}  // namespace tolm

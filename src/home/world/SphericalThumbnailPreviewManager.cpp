#include "home/world/SphericalThumbnailPreviewManager.h"

#include <fmt/format.h>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/PictureFile.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "platform/host/HttpManager.h"

namespace tolm {
namespace {

/// Named by a hash (FNV-1a) of the whole address, so that no catalogue chooses where it lies.
std::filesystem::path CachePath(const std::string& url) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001b3;
  return Paths::Cache() / fmt::format("still-{:016x}", hash);
}

/// A remote catalogue must not make the app read a file of its choosing.
bool MayBeLocalFile(int contentId) {
  KavrinContentLoader& loader = *KavrinContentLoader::Instance;
  return loader.isLocal(contentId) || loader.isSideloaded(contentId) ||
         !loader.GetLoadingUrl().starts_with("http");
}

/// A file of the catalogue's own is read in place, where it may be; any other still is cached.
std::filesystem::path PreviewPathOf(int contentId, const std::string& url) {
  if (MayBeLocalFile(contentId) && url.starts_with('/')) {
    const std::optional<std::string> why = WhyNotAFile(url);
    if (!why) {
      Log::Info("qqq File already local");
      return url;
    }
    // Read in place, it is refused at once; fetched into the cache, a pipe would hold the loader.
    std::error_code ignored;
    if (std::filesystem::symlink_status(url, ignored).type() !=
        std::filesystem::file_type::not_found) {
      Log::Warning(fmt::format("the still of film {} cannot be shown: {}", contentId, *why));
      return url;
    }
  }
  return CachePath(url);
}

}  // namespace

void SphericalThumbnailPreviewManager::OnFirstFrame() {
  if (rotateScript) rotateScript = Owner().Get<RotateMaterial>();
}

void SphericalThumbnailPreviewManager::SetupContent(int contentId) {
  const auto still = KavrinContentLoader::Instance->Get360StaticImages(contentId);
  url = still.value_or("");
  if (!still) return;
  if (pass.IsRunning()) Stop();
  pass = Start(ImageLooper(StageNextImage(contentId)));
}

void SphericalThumbnailPreviewManager::Stop() {
  onFrameReady.Clear();
  pass.Stop();
}

auto SphericalThumbnailPreviewManager::StageNextImage(int contentId) -> Still {
  previewPath = PreviewPathOf(contentId, url);
  return {url, previewPath};
}

Routine SphericalThumbnailPreviewManager::ImageLooper(Still still) {
  co_await ToWorker();
  std::optional<Bitmap> picture = LoadPreviewSphere(still);
  co_await ToMainThread();

  // The last still is let go before the next is made; the sphere shows it until the next is put on.
  previewTexture.reset();
  if (picture) {
    previewTexture = Texture::FromBitmap(std::move(*picture));
    co_await NextFrame();
  } else {
    Log::Error("ImageManager: Error loading image : " + still.previewPath.native());
  }
  co_await NextFrame();

  if (!previewTexture) {
    onFrameReady.Clear();
    co_return;
  }
  LoadNextImage();
  // Still under way for a frame, so that another film set up meanwhile drops the subscribers.
  co_await NextFrame();
}

std::optional<Bitmap> SphericalThumbnailPreviewManager::LoadPreviewSphere(const Still& still) {
  std::error_code ignored;
  if (!std::filesystem::exists(still.previewPath, ignored)) {
    Service<HttpManager>::Get().downloadFile(still.url, still.previewPath);
  }
  const auto bytes = ReadPicture(still.previewPath);
  if (!bytes) return std::nullopt;
  return Service<PictureDecoder>::Get().Decode(*bytes);
}

void SphericalThumbnailPreviewManager::LoadNextImage() {
  if (rotateScript) rotateScript->Reset();
  OnUpdateAlpha(0);
  mat->SetMainTexture(previewTexture);
  onFrameReady.Raise();
}

void SphericalThumbnailPreviewManager::OnUpdateAlpha(float val) {
  if (Sky::Get()) Sky::Get()->SetColor("_Tint", {val, val, val, 1});
}

}  // namespace tolm

#include "home/world/SphericalThumbnailPreviewManager.h"

#include <fmt/format.h>

#include "catalogue/loader/KavrinContentLoader.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/HttpClient.h"
#include "platform/engine/io/Paths.h"
#include "platform/host/HttpManager.h"

namespace tolm {
namespace {

/// Named by a hash (FNV-1a) of the whole address: a name taken from the address could lead out of
/// the folder, and two films whose stills share a name would show each other's.
std::filesystem::path CachePath(const std::string& url) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001b3;
  return Paths::Cache() / fmt::format("still-{:016x}", hash);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

void SphericalThumbnailPreviewManager::OnFirstFrame() {
  if (rotateScript) rotateScript = Owner().Get<RotateMaterial>();
  androidHttpManager = &Service<HttpManager>::Get();
}

void SphericalThumbnailPreviewManager::SetupContent(int contentId) {
  const auto still = KavrinContentLoader::Instance->Get360StaticImages(contentId);
  url = still.value_or("");
  if (!still) return;
  if (pass.IsRunning()) Stop();
  pass = Start(ImageLooper(StageNextImage()));
}

void SphericalThumbnailPreviewManager::Stop() {
  onFrameReady.Clear();
  pass.Stop();
}

auto SphericalThumbnailPreviewManager::StageNextImage() -> Still {
  if (!url.empty() && Exists(url)) {
    Log::Info("qqq File already local");
    previewPath = url;
  } else {
    previewPath = CachePath(url);
  }
  // A page that opens as the scene starts may come before this manager's first frame.
  if (!androidHttpManager) androidHttpManager = &Service<HttpManager>::Get();
  return {url, previewPath, androidHttpManager};
}

Routine SphericalThumbnailPreviewManager::ImageLooper(Still still) {
  auto staging = LoadPreviewSphere(std::move(still));
  co_await staging;
  if (!previewTexture) {
    onFrameReady.Clear();
    co_return;
  }
  LoadNextImage();
  // Still under way for a frame, so that another film set up meanwhile drops the subscribers.
  co_await NextFrame();
}

Routine SphericalThumbnailPreviewManager::LoadPreviewSphere(Still still) {
  co_await ToWorker();
  if (!Exists(still.previewPath)) still.http->downloadFile(still.url, still.previewPath);
  co_await ToMainThread();
  auto load = loadImageFromDiskCache(still.previewPath, still.url);
  co_await load;
  co_await NextFrame();
}

Routine SphericalThumbnailPreviewManager::loadImageFromDiskCache(std::filesystem::path path,
                                                                 std::string address) {
  // The last still is let go before the next is made; the sphere shows it until the next is put on.
  previewTexture.reset();
  const auto call = Service<HttpClient>::Get().Send({.url = FileAddress(path)});
  while (!call->IsDone()) co_await NextFrame();

  std::optional<Bitmap> picture;
  if (call->Response().Failed()) {
    Log::Warning(fmt::format("the still {} cannot be read from {}: {}", address, path.native(),
                             call->Response().error));
  } else {
    co_await ToWorker();
    picture = Service<PictureDecoder>::Get().Decode(call->Response().body, address);
    co_await ToMainThread();
  }
  if (!picture) {
    Log::Error("ImageManager: Error loading image : " + path.native());
    co_return;
  }
  previewTexture = Texture::FromBitmap(std::move(*picture));
  co_await NextFrame();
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

// Loading one picture.

#include <utility>

#include "catalogue/legacy/cache/TolmCaching2.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

constexpr int kAttempts = 6;
constexpr float kAttemptSeconds = 5;

/// In lower case; empty for an address that is not absolute.
std::string SchemeOf(const std::string& url) {
  const std::size_t end = url.find_first_of(":/");
  const bool absolute = end != std::string::npos && url.compare(end, 3, "://") == 0;
  return absolute ? ToLower(url.substr(0, end)) : "";
}

std::optional<Bitmap> Decode(const std::string& bytes, const std::string& url) {
  PictureDecoder* decoder = Service<PictureDecoder>::Find();
  return decoder ? decoder->Decode(bytes, url) : std::nullopt;
}

// A failed write is answered with false, not thrown, so the picture is still shown and its id is
// just not listed as cached.
bool Store(const std::filesystem::path& file, const std::string& bytes) {
  try {
    ReplaceFile(file, bytes);
    return true;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("the picture cache cannot be written: {}", error.what()));
    return false;
  }
}

}  // namespace

// The address is taken by value because the routine outlives the temporary strings that its
// callers pass.
Routine TolmCaching2::LoadImage(std::string url, int id, int iconNum) {
  const std::string scheme = SchemeOf(url);
  if (scheme.empty()) {
    // Counted although nothing loads, since VideoCount expects two loads of each film. No place in
    // the queue has been taken yet, so none is given back.
    ++VideoIconsCached;
    co_return;
  }
  while (currentQueue >= maxIconDownload) co_await Seconds(0.1f);
  // Nothing suspends between the check and this step, so two waiting loads cannot both take the
  // last free place.
  ++currentQueue;

  // The preset error makes the response count as failed, which lets the loop start.
  HttpResponse response{.error = "not asked yet"};
  for (int attempt = 0; attempt < kAttempts && response.Failed(); ++attempt) {
    auto get = Ask(HttpRequest::Method::Get, url, response, kAttemptSeconds);
    co_await get;
  }
  if (!response.Failed()) {
    auto take = TakeImage(std::move(response.body), url, id, iconNum);
    co_await take;
  } else if (scheme == "http" || scheme == "https") {
    // A picture from a local file that fails to load is not reported as a server error.
    Start(ReportError(ErrorType::Server404));
  }
  // Reached after success and failure alike; DownloadJSONIcons waits until currentQueue is back at
  // 0.
  ++VideoIconsCached;
  --currentQueue;
}

Routine TolmCaching2::TakeImage(std::string bytes, std::string url, int id, int iconNum) {
  // The search starts at the last slash, so "a.jpg/b.png" does not count as a jpg, while
  // "b.jpg?x=1" does. A picture of another kind is still shown, but not cached.
  const bool isJpg = url.find(".jpg", url.rfind('/')) != std::string::npos;
  if (!isJpg) Log::Warning(fmt::format("Thumbnail for {} is not a jpg!", id));
  const bool wanted = isJpg && !CachedIds(iconNum).contains(id);
  const std::filesystem::path file = CachedIcon(id, iconNum);

  // Decoding and writing run off the main thread. Until the return, only parameters and locals are
  // used; the id sets and `icons` are touched on the main thread.
  co_await ToWorker();
  const bool isPicture = Decode(bytes, url).has_value();
  // The cache keeps what the server sent, picture or not, as the size check compares with that.
  const bool stored = wanted && Store(file, bytes);
  co_await ToMainThread();

  if (stored) CachedIds(iconNum).insert(id);
  // The texture keeps the bytes, which are a fraction of the size of the pixels.
  const TexturePtr texture =
      isPicture ? Texture::FromProducer(Texture::Kind::Deferred,
                                        std::bind_front(Decode, std::move(bytes), url))
                : texTemplate;
  if (!texture) Log::Info(fmt::format("if tex == null , this is the null one: {} no picture", url));
  // `icons` may have been cleared during the wait, and indexing without this check would add an
  // entry that has no film data.
  if (icons.contains(id)) (iconNum == 0 ? icons[id].icon0 : icons[id].icon1) = texture;
}

}  // namespace tolm

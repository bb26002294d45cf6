/*
 * Downloads a URL into a file through the caller's session. The body is held in memory and checked
 * before `ReplaceFile` is given the target. A failed request, a body of the wrong kind and an
 * exception from the writing all meet in one handler, which turns them into false.
 */
#include "desktop/net/WholeFile.h"

#include <stdexcept>

#include "desktop/net/Address.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/graphics/PictureFile.h"
#include "platform/engine/io/Files.h"

namespace tolm {
namespace {

bool IsPicture(std::string_view bytes) {
  return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG");
}

}  // namespace

bool FetchWholeFile(HttpSession& session, const std::string& url,
                    const std::filesystem::path& target, Expect expect, float mostSeconds,
                    const std::function<bool()>& stop) {
  try {
    HttpRequest request{.url = url, .timeoutSeconds = mostSeconds};
    if (expect == Expect::Picture) request.maxBodyBytes = kMostPictureBytes;
    const HttpResponse response = session.Perform(request, {.stop = stop, .stallSeconds = 10});
    if (response.Failed()) throw std::runtime_error(response.error);
    // A hotel's log-in page must not be kept in a picture's place.
    if (expect == Expect::Picture && !IsPicture(response.body)) {
      throw std::runtime_error("it is neither JPEG nor PNG");
    }
    ReplaceFile(target, response.body);
    return true;
  } catch (const std::exception& error) {
    // Asked again because a request that `stop` ended also arrives here as an error, and that one
    // deserves no warning.
    if (stop()) return false;
    Log::Warning(fmt::format("{} cannot be fetched: {}", Address::ForLog(url), error.what()));
    return false;
  }
}

}  // namespace tolm

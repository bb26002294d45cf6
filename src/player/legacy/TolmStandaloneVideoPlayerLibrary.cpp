/*
 * Turns a pair of media player error codes into one line of text, the main code first and the
 * extra one after a space. Both go through the same lookup, which also checks by the sign that
 * each is in its place.
 */
#include "player/legacy/TolmStandaloneVideoPlayerLibrary.h"

#include <fmt/format.h>

#include <map>

namespace tolm {
namespace {

std::string Describe(MEDIAPLAYER_ERROR code, bool isExtra) {
  using enum MEDIAPLAYER_ERROR;
  static const std::map<MEDIAPLAYER_ERROR, std::string> names{
      {MEDIA_ERROR_UNKNOWN, "MEDIA_ERROR_UNKNOWN"},
      {MEDIA_ERROR_SERVER_DIED, "MEDIA_ERROR_SERVER_DIED"},
      {MEDIA_ERROR_NOT_VALID_FOR_PROGRESSIVE_PLAYBACK,
       "MEDIA_ERROR_NOT_VALID_FOR_PROGRESSIVE_PLAYBACK"},
      {MEDIA_ERROR_IO, "MEDIA_ERROR_IO"},
      {MEDIA_ERROR_MALFORMED, "MEDIA_ERROR_MALFORMED"},
      {MEDIA_ERROR_UNSUPPORTED, "MEDIA_ERROR_UNSUPPORTED"},
      {MEDIA_ERROR_TIMED_OUT, "MEDIA_ERROR_TIMED_OUT"},
  };
  const int number = static_cast<int>(code);
  const auto name = names.find(code);
  if (name == names.end()) return fmt::format("Unknown error {}", number);
  // Only a negative code fits the extra place: -1004 there gives "MEDIA_ERROR_IO", but as the main
  // code it gives "Unknown error MEDIA_ERROR_IO".
  return (number < 0) == isExtra ? name->second : "Unknown error " + name->second;
}

}  // namespace

std::string TolmStandaloneVideoPlayerLibrary::GetErrorString(MEDIAPLAYER_ERROR iCode,
                                                             MEDIAPLAYER_ERROR iCodeExtra) {
  return Describe(iCode, false) + " " + Describe(iCodeExtra, true);
}

}  // namespace tolm

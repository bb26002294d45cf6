#pragma once

#include <string>

namespace tolm {

/// The error codes of the phone's media player. The positive ones say what failed, and the negative
/// ones, which come as the extra code, say why.
enum class MEDIAPLAYER_ERROR : int {
  MEDIA_ERROR_UNKNOWN = 1,
  MEDIA_ERROR_SERVER_DIED = 100,
  MEDIA_ERROR_NOT_VALID_FOR_PROGRESSIVE_PLAYBACK = 200,
  MEDIA_ERROR_IO = -1004,
  MEDIA_ERROR_MALFORMED = -1007,
  MEDIA_ERROR_UNSUPPORTED = -1010,
  MEDIA_ERROR_TIMED_OUT = -110,
};

class TolmStandaloneVideoPlayerLibrary {
 public:
  /// The names of both codes. One that has no name, or is in the wrong place, is called unknown.
  static std::string GetErrorString(MEDIAPLAYER_ERROR iCode, MEDIAPLAYER_ERROR iCodeExtra);
};

}  // namespace tolm

/// Where the standalone player's callers look for these two.
namespace Tolm {
using tolm::MEDIAPLAYER_ERROR;
using tolm::TolmStandaloneVideoPlayerLibrary;
}  // namespace Tolm

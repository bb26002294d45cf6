#pragma once

namespace tolm {

/// The bridge to the console's player.
class PS4TolmVideo {
 public:
  static bool ConnectionUp() { return false; }
};

}  // namespace tolm

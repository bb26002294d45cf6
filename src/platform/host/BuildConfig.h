#pragma once

#include <string>

namespace tolm {

/// What kind of build this is; a `Service`. Without one it is an ordinary release.
struct BuildConfig {
  std::string APPLICATION_ID = "com.tarnwickhollow.tolmcardboard";
  bool CONTENT_QA = false;
  bool TEST_USER = false;
  std::string BUGSNAG_CHANNEL = "production";
};

}  // namespace tolm

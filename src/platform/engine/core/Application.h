#pragma once

#include <string>

namespace tolm {

/// What the program knows about itself and the machine when it starts.
struct ApplicationInfo {
  std::string version = "1.0.2";
  std::string language = "en";  ///< The ISO 639 code of the language of the texts.
  /// The English name of the system's language, which the texts need not be in, or "Unknown".
  std::string systemLanguage = "English";
  std::string deviceModel = "Desktop";
  std::string deviceId;  ///< Stable for this machine; empty when there is none.
  std::string operatingSystem = "Linux";
  bool isDebugBuild = false;
};

namespace Application {

inline constexpr const char* kProductName = "Tolm";

const ApplicationInfo& Info();

/// Asks the program to end after this frame.
void Quit();

/// Whether the program is about to end. Any thread may ask, to cut long work short.
bool IsQuitting();

/// How the window paces its frames; a rate of 0 means the display's own.
struct FramePacing {
  bool verticalSync = true;
  int targetFrameRate = 0;
};
FramePacing& Pacing();

/// For the engine.
void Begin(ApplicationInfo info);

}  // namespace Application
}  // namespace tolm

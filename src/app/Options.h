#pragma once

#include <optional>
#include <string>

#include "app/Settings.h"
#include "desktop/media/MediaOptions.h"
#include "desktop/window/Window.h"
#include "platform/engine/io/Paths.h"

namespace tolm {

/// The command line and the settings file, with the locale and the XDG folders where they are
/// silent.
struct Options {
  std::string link;
  std::string catalogue;
  std::string language = "en";  ///< Of the texts.
  /// The English name of the locale's language, whichever `language` is; "Unknown" when the
  /// locale names none.
  std::string systemLanguage = "Unknown";
  Folders folders;
  Window::Options window;
  Settings settings;
  Pacing pacing = Pacing::RealTime;  ///< Only a benchmark changes it.

  /// Empty when `--help` or `--version` has been answered. Throws `UsageError`.
  static std::optional<Options> Parse(int argc, const char* const* argv);
};

}  // namespace tolm

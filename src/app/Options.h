#pragma once

#include <string>

#include "desktop/window/Window.h"
#include "platform/engine/io/Paths.h"

namespace tolm {

/// The command line, with the locale and the XDG folders where it is silent.
struct Options {
  /// Ends the process after `--help` and `--version`, and with 2 after a wrong option.
  static Options Parse(int argc, char** argv);

  std::string link;
  std::string catalogue;
  std::string language = "en";
  Folders folders;
  Window::Options window;
};

}  // namespace tolm

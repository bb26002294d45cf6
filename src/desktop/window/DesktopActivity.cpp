#include "desktop/window/DesktopActivity.h"

#include <glib.h>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace tolm {

void DesktopActivity::restartApplication() {
  restartWanted = true;
  Application::Quit();
}

void DesktopActivity::startActivity(const std::string& address) {
  const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
  // Without a scheme it could pass for an option or a file.
  if (!g_uri_peek_scheme(address.c_str()) ||
      !g_spawn_async(nullptr, const_cast<char**>(arguments), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                     nullptr, nullptr, nullptr)) {
    Log::Warning(fmt::format("xdg-open cannot show {}; open it in a browser", address));
  }
}

}  // namespace tolm

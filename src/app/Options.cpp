#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "desktop/net/Address.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace tolm {
namespace {

std::string FirstVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

std::filesystem::path XdgFolder(const char* variable, const char* inHome) {
  const std::filesystem::path folder = FirstVariable({variable});
  return (folder.is_absolute() ? folder : std::filesystem::path(FirstVariable({"HOME"})) / inHome) /
         "tolm";
}

}  // namespace

Options Options::Parse(int argc, char** argv) {
  const std::set<std::string> languages{"en", "fr", "de", "it", "es", "zh"};
  Options options;
  const std::string locale = FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"}).substr(0, 2);
  if (languages.contains(locale)) options.language = locale;
  std::string data;
  std::string size = "1280x720";

  CLI::App app("A cinema for 360-degree films.", "tolm");
  app.add_option("LINK", options.link, "A film's id or short name, or an address that ends in one");
  app.add_option("--catalogue", options.catalogue,
                 "An http(s) address, a catalogue.json, or a folder that holds one")
      ->check([](const std::string& where) {
        return Address::IsWeb(where) ? "" : CLI::ExistingPath(where);
      });
  app.add_option("--data-dir", data, "Keep data, cache and preferences here");
  app.add_option("--language", options.language, "Default: the locale")
      ->check(CLI::IsMember(languages));
  app.add_flag("--stereo", options.window.viewport.stereo, "Both eyes side by side");
  app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  app.add_option("--size", size, "The window's size; default 1280x720");
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Log more than warnings and errors");
  app.set_version_flag("--version", "tolm " + ApplicationInfo{}.version);
  app.footer(
      "Point and click with the mouse; drag to look around. Wheel and arrows swipe, Esc "
      "goes\nback, Space selects, Home recentres, F2 leaves stereo and full screen.");
  try {
    app.parse(argc, argv);
    glm::ivec2& pixels = options.window.viewport.size;
    char rest = 0;
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &pixels.x, &pixels.y, &rest) != 2 ||
        pixels != glm::clamp(pixels, 64, 8192)) {
      throw CLI::ValidationError("--size must be like 1280x720, each from 64 to 8192");
    }
  } catch (const CLI::Success& done) {
    std::exit(app.exit(done));
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "tolm: {}; see --help\n", error.what());
    std::exit(2);
  }
  options.folders = {XdgFolder("XDG_DATA_HOME", ".local/share"),
                     XdgFolder("XDG_CACHE_HOME", ".cache")};
  if (!data.empty())
    options.folders = {std::filesystem::absolute(data), std::filesystem::absolute(data) / "cache"};
  return options;
}

}  // namespace tolm

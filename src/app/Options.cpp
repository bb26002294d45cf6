#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#include "app/LocalCatalogue.h"
#include "app/UsageError.h"
#include "desktop/telemetry/LanguageName.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Environment.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"

namespace tolm {
namespace {

// As the README's table of controls has them.
constexpr const char* kControls = R"(Controls:
  point and click           choose; during a film, pause
  drag                      look around (empty space with the left button, anywhere with the right)
  wheel, left/right arrows  scroll the films; during a film, turn it
  Space                     choose what is pointed at
  Esc, back button          back
  Home                      look straight ahead again
  F2                        leave stereo and full screen
  P                         the sun rises again over the menu)";

/// The user's home: HOME, else the password database's entry, as desktop libraries take it, since
/// service managers and `env -i` start programs without HOME. Empty when neither names a folder.
std::filesystem::path HomeFolder() {
  if (const std::filesystem::path home = FirstVariable({"HOME"}); home.is_absolute()) return home;
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    buffer.resize(buffer.size() * 2);
  const std::filesystem::path home = found && found->pw_dir ? found->pw_dir : "";
  return home.is_absolute() ? home : std::filesystem::path();
}

/// Tolm's folder under the XDG variable, else under the home; none when there is no home either.
std::optional<std::filesystem::path> XdgFolder(const char* variable, const char* inHome) {
  const std::filesystem::path folder = FirstVariable({variable});
  if (folder.is_absolute()) return folder / "tolm";
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) return std::nullopt;
  return home / inHome / "tolm";
}

Folders ChooseFolders(const std::string& dataDir) {
  if (dataDir.empty()) {
    const auto data = XdgFolder("XDG_DATA_HOME", ".local/share");
    const auto cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    if (!data || !cache) {
      throw UsageError(
          "HOME is not set and the password database has no home folder for this user, so there "
          "is no place to keep the films; set HOME, or give --data-dir a folder");
    }
    return {*data, *cache};
  }
  const std::filesystem::path data = std::filesystem::absolute(dataDir);
  return {data, data / "cache"};
}

glm::ivec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, 64, 8192)) {
    throw UsageError("--size must be like 1280x720, each from 64 to 8192");
  }
  return size;
}

void CheckCatalogue(const std::string& where) {
  if (const auto why = WhyNoLocalCatalogue(where)) {
    throw UsageError(fmt::format("{}; give --catalogue {}", *why, kCatalogueForms));
  }
}

/// The language of the locale that names one, as language[_territory][.codeset][@modifier]:
/// "fil" of "fil_PH.UTF-8". Empty for "C" or "POSIX".
std::string LanguageOfLocale() {
  const std::string locale = FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  const bool isCode = (language.size() == 2 || language.size() == 3) &&
                      std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
  return isCode ? language : "";
}

Settings ReadSettings(const std::string& file) {
  if (!file.empty()) return Settings::Read(file);
  // Without a home there is no usual place, and so no usual file.
  const auto folder = XdgFolder("XDG_CONFIG_HOME", ".config");
  if (!folder) return {};
  const std::filesystem::path usual = *folder / "settings.json";
  std::error_code ignored;
  return exists(usual, ignored) ? Settings::Read(usual) : Settings{};
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  const std::set<std::string> languages{"en", "fr", "de", "it", "es", "zh"};
  Options options;
  // A language without texts of its own gets the English ones, but is still reported as itself,
  // as it is when --language chooses another.
  const std::string locale = LanguageOfLocale();
  if (!locale.empty()) options.language = locale;
  options.systemLanguage = EnglishLanguageName(locale);
  std::string dataDir;
  std::string settingsFile;
  std::string size = "1280x720";
  bool verbose = false;

  // The driver takes the same options, and says its own name.
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("tolm");
  CLI::App app("A cinema for 360-degree films.", program);
  app.add_option("LINK", options.link, "A film's id or short name, or an address that ends in one");
  app.add_option("--catalogue", options.catalogue,
                 "A catalogue.json's web address or path, or a folder that holds one");
  app.add_option("--data-dir", dataDir, "Keep data, cache and preferences here");
  app.add_option("--settings", settingsFile, "Default: ~/.config/tolm/settings.json");
  app.add_option("--language", options.language, "Default: the locale")
      ->check(CLI::IsMember(languages));
  app.add_flag("--stereo", options.window.viewport.stereo, "Both eyes side by side");
  app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
  app.add_option("--size", size, "The window's size; default 1280x720");
  app.add_flag("--verbose", verbose, "Log more than warnings and errors");
  app.set_version_flag("--version", "tolm " + ApplicationInfo{}.version);
  app.footer(kControls);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(fmt::format("{}; see --help", error.what()));
  }

  Log::SetVerbose(verbose);
  CheckCatalogue(options.catalogue);
  options.window.viewport.size = ParseSize(size);
  options.folders = ChooseFolders(dataDir);
  options.settings = ReadSettings(settingsFile);
  return options;
}

}  // namespace tolm

/*
 * Loads the splash logo's settings from their asset on first use and keeps them for the rest of
 * the run. Setting a different logo changes only the copy in memory and calls the change callback.
 */
#include "shell/legacy/editor/SplashScreenSettings.h"

#include <optional>
#include <utility>

#include "platform/engine/core/Strings.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

std::optional<SplashScreenSettings> held;

}  // namespace

SplashScreenSettings* SplashScreenSettings::NullableInstance() {
  if (held) return &*held;
  // FullAssetPath begins with "Assets", which Paths::Assets() already supplies, so that part is
  // stripped. A missing or blank asset is not remembered, and the next call reads again.
  const auto asset = ReadFile(Paths::Assets() / FullAssetPath().lexically_relative("Assets"));
  if (!asset || Trim(*asset).empty()) return nullptr;
  held.emplace().staticLogo = Texture::Icon(Trim(*asset));
  return &*held;
}

SplashScreenSettings& SplashScreenSettings::Instance() {
  return NullableInstance() ? *held : held.emplace();
}

std::filesystem::path SplashScreenSettings::FullAssetPath() {
  return std::filesystem::path("Assets") / SettingsPath /
         (std::string(SettingsAssetName) + SettingsAssetExtension);
}

void SplashScreenSettings::SetStaticLogo(TexturePtr logo) {
  // An unchanged logo must not fire the callback.
  if (logo == StaticLogo()) return;
  Instance().staticLogo = std::move(logo);
  SettingsChanged();
}

void SplashScreenSettings::SettingsChanged() {
  if (onChangeCallback) onChangeCallback();
}

void SplashScreenSettings::ScriptingDefineSettingsChanged(const std::string& defineSymbol) {
  if (scriptingDefineChangeCallback) scriptingDefineChangeCallback(defineSymbol);
}

}  // namespace tolm

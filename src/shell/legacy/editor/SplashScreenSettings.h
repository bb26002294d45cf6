#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/graphics/Texture.h"

namespace tolm {

/// The logo of a splash screen, for an editor to choose. Its asset holds the name of an icon.
class SplashScreenSettings {
 public:
  static constexpr const char* SettingsAssetName = "SplashScreenSettings";
  static constexpr const char* SettingsPath = "Splash Screen/Resources";
  static constexpr const char* SettingsAssetExtension = ".asset";

  static inline std::function<void()> onChangeCallback;
  static inline std::function<void(const std::string&)> scriptingDefineChangeCallback;

  /// Null while there is no asset and `Instance` has not made empty settings.
  static SplashScreenSettings* NullableInstance();
  static SplashScreenSettings& Instance();
  static std::filesystem::path FullAssetPath();

  static TexturePtr StaticLogo() { return Instance().staticLogo; }
  static void SetStaticLogo(TexturePtr logo);

  static void SettingsChanged();
  static void ScriptingDefineSettingsChanged(const std::string& defineSymbol);

 private:
  TexturePtr staticLogo;
};

}  // namespace tolm

/*
 * Checks the splash-screen settings, which are read and changed through static calls. The fixture
 * points the engine's paths at the test's own folder and hooks two static callbacks that record
 * changes and symbols. One test starts without the asset, the other writes it before the first
 * read.
 */
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"
#include "shell/legacy/editor/SplashScreenSettings.h"
#include "support/EngineTest.h"

namespace tolm {
namespace {

using testing::ElementsAre;
using Splash = SplashScreenSettings;

class EditorSettingsTest : public EngineTest {
 protected:
  EditorSettingsTest() {
    Paths::Use({.data = folder / "data", .cache = folder / "cache", .assets = folder / "assets"});
    Splash::onChangeCallback = [this] { ++changes; };
    Splash::scriptingDefineChangeCallback = [this](const std::string& s) { symbols.push_back(s); };
  }

  int changes = 0;
  std::vector<std::string> symbols;
};

TEST_F(EditorSettingsTest, WithoutAnAssetTheSplashSettingsStartEmpty) {
  EXPECT_EQ(Splash::FullAssetPath(), "Assets/Splash Screen/Resources/SplashScreenSettings.asset");
  // The null check has to come first, since the calls after it bring the instance into being.
  EXPECT_EQ(Splash::NullableInstance(), nullptr);
  EXPECT_EQ(Splash::StaticLogo(), nullptr);
  EXPECT_EQ(Splash::NullableInstance(), &Splash::Instance());

  const TexturePtr logo = Texture::Icon("play");
  Splash::SetStaticLogo(logo);
  Splash::SetStaticLogo(logo);
  EXPECT_EQ(Splash::StaticLogo(), logo);
  EXPECT_EQ(changes, 1) << "only a different logo is a change";
  Splash::ScriptingDefineSettingsChanged("STAGING");
  EXPECT_THAT(symbols, ElementsAre("STAGING"));
}

TEST_F(EditorSettingsTest, TheAssetNamesTheLogo) {
  // The name is found despite the space and newline around it, and loading it counts as no change.
  ReplaceFile(folder / "assets/Splash Screen/Resources/SplashScreenSettings.asset", " play\n");
  ASSERT_NE(Splash::NullableInstance(), nullptr);
  EXPECT_NE(Splash::StaticLogo(), nullptr);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace tolm

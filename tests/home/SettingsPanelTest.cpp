/*
 * Opens the settings from the home screen, closes them with the App button and checks that the
 * preferences file was written.
 */
#include <filesystem>

#include "home/HomeTest.h"
#include "home/settings/SettingsPanelOpenButton.h"
#include "platform/engine/io/Paths.h"
#include "platform/engine/io/PreferenceStore.h"
#include "platform/engine/scene/Scenes.h"

namespace tolm {
namespace {

class SettingsPanelTest : public HomeTest {};

TEST_F(SettingsPanelTest, ClosingTheSettingsSavesThePreferencesEvenWhenNothingChanged) {
  const std::filesystem::path file = Paths::Data() / "preferences.json";
  Preferences().SetInt("fpsCounter", 1);
  Scenes::FindAll<SettingsPanelOpenButton>().at(0)->OnClick();
  RunSeconds(1);
  ASSERT_EQ(CurrentState(), State::SETTINGS);
  // With the file gone once the panel is open, the value read back below must come from a save
  // made after this point.
  std::filesystem::remove(file);

  Press(ControllerButton::App);
  RunSeconds(1);
  EXPECT_EQ(CurrentState(), State::HOME);
  EXPECT_EQ(PreferenceStore(file).GetInt("fpsCounter"), 1);
}

}  // namespace
}  // namespace tolm

/*
 * Checks how buttons on one canvas win and lose selection, how an open error dialog turns them
 * off, and how toggles pick their colour and wording. Tests put handlers on the fixture's canvas,
 * which holds the ButtonSelectionMutex, and mostly call HandleCellSelected directly instead of
 * moving a pointer. Tints take time to settle, so a test runs a fraction of a second before it
 * reads a final colour. The last two tests cover click spacing and hit areas on the same canvas.
 */
#include "scenes/Widgets.h"
#include "shell/dialogs/ErrorSystem.h"
#include "shell/input/TolmInput.h"
#include "shell/text/LanguageManager.h"
#include "shell/widgets/ButtonMiddleman.h"
#include "shell/widgets/CanvasBasedButtonHandler.h"
#include "shell/widgets/CanvasToggleButtonHandler.h"
#include "shell/widgets/SelectableCustomButton.h"
#include "shell/widgets/TextRaycastFilter.h"
#include "support/ScreenTest.h"

namespace tolm {
namespace {

class SelectionTest : public ScreenTest {
 protected:
  template <class Hover>
  Hover& AddButton() {
    // The builder passes the handler out through this pointer. It must have run by the time
    // Instantiate returns, because the pointer is dereferenced below.
    Hover* hover = nullptr;
    SceneObject::Instantiate(
        [&](SceneObject& slot) {
          hover = &AddTextButton(slot, "button", {.size = {1, 0.2f}}).object.Add<Hover>();
        },
        &screen);
    RunFrames();
    return *hover;
  }

  static Color LabelColor(const Component& button) {
    return button.Owner().GetInChildren<Text>()->color;
  }

  // Built while the fixture is constructed, so each test starts with a canvas and mutex of its
  // own.
  SceneObject& screen = Build([](SceneObject& object) {
    MakeCanvas(object, {2, 2});
    object.Add<ButtonSelectionMutex>();
  });
};

TEST_F(SelectionTest, OneButtonAtATimeIsTintedAndLifted) {
  auto& first = AddButton<CanvasBasedButtonHandler>();
  auto& second = AddButton<CanvasBasedButtonHandler>();
  first.HandleCellSelected();
  RunSeconds(0.3);
  EXPECT_LT(glm::distance(LabelColor(first), Global::tolmColor), 1e-5f);
  EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().z, -0.05f);

  second.HandleCellSelected();
  RunSeconds(0.3);
  EXPECT_FALSE(first.isSelected);
  EXPECT_EQ(LabelColor(first), kWhite);
  EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().z, 0);

  // The block is set on the button that holds the selection, and it makes a request from another
  // button fail.
  second.blockSelections = true;
  first.HandleCellSelected();
  EXPECT_TRUE(second.isSelected);
}

TEST_F(SelectionTest, ADialogSwitchesRegisteredButtonsOffButNotFreeOnes) {
  // Destroyed before the dialog opens, so switching the buttons off has to get past one that no
  // longer exists.
  auto& gone = AddButton<CanvasBasedButtonHandler>();
  const Button& owned = AddButton<CanvasBasedButtonHandler>().Owner().Require<Button>();
  const Button& free = AddButton<SelectableCustomButton>().Owner().Require<Button>();
  gone.Owner().DestroyNow();

  ErrorSystem::ErrorEvent.Raise(ErrorType::Generic);
  // Fails if either the button or the canvas's raycaster is still on; after closing, both must be
  // back.
  EXPECT_FALSE(owned.interactable || screen.Require<PointerRaycaster>().Enabled());
  EXPECT_TRUE(free.interactable);
  ErrorSystem::ErrorClosedEvent.Raise(ErrorType::Generic);
  EXPECT_TRUE(owned.interactable && screen.Require<PointerRaycaster>().Enabled());
}

TEST_F(SelectionTest, AScreenBuiltUnderADialogWaitsForItToClose) {
  // Error mode goes on before the second canvas exists, so that canvas must take its state from
  // the mode, not from an earlier event.
  TolmInput::SetErrorMode(true);
  const SceneObject& late = Build([](SceneObject& object) {
    MakeCanvas(object, {2, 2});
    object.Add<ButtonSelectionMutex>();
  });
  EXPECT_FALSE(late.Require<PointerRaycaster>().Enabled());
  ErrorSystem::ErrorClosedEvent.Raise(ErrorType::Generic);
  EXPECT_TRUE(late.Require<PointerRaycaster>().Enabled());
}

TEST_F(SelectionTest, ARegionShowsOnlyWhileItsElementIsSelected) {
  SceneObject& tile = SceneObject::Instantiate(
      [](SceneObject& object) {
        object.Add<RaycastableSelectableElement>();
        object.AddChild("region").Add<RaycastableSelectableElement>();
      },
      &screen);
  const SceneObject& region = *tile.FindChild("region");
  EXPECT_FALSE(region.ActiveSelf());
  tile.Require<RaycastableSelectableElement>().HandleCellSelected();
  RunFrames();
  EXPECT_TRUE(region.ActiveSelf());
  // Two elements were added but one is listed: the region nested in the tile does not count as a
  // tile.
  EXPECT_EQ(screen.Require<ButtonSelectionMutex>().listOfAllTiles.size(), 1U);
}

TEST_F(SelectionTest, AToggleRestsInItsOwnColour) {
  auto& toggle = AddButton<ToggleSelectableCustomButton>();
  toggle.colorWhenToggleActive = {1, 0, 0, 1};
  toggle.SetToggle(true);
  EXPECT_EQ(LabelColor(toggle), toggle.colorWhenToggleActive);
  toggle.HandleCellSelected();
  // Long enough for the colour to leave its resting value. Deactivating the button while it is
  // still selected must bring that value back.
  RunSeconds(0.1);
  EXPECT_NE(LabelColor(toggle), toggle.colorWhenToggleActive);
  toggle.Owner().SetActive(false);
  RunSeconds(0.3);
  EXPECT_EQ(LabelColor(toggle), toggle.colorWhenToggleActive);
}

TEST_F(SelectionTest, AToggleButtonSaysOnOrOffAndGreysOutWhenItCannotBeUsed) {
  LanguageManager::lang_dict =
      LanguageManager::Table{{"ON", {.DEFAULT = "On"}}, {"OFF", {.DEFAULT = "Off"}}};
  auto& toggle = AddButton<CanvasToggleButtonHandler>();
  const Text& label = *toggle.txt;
  EXPECT_EQ(label.GetText(), "On");
  toggle.toggled = false;
  RunFrames();
  EXPECT_EQ(label.GetText(), "Off");

  toggle.toggleOffColor = {1, 0, 0, 1};
  toggle.toggleNotInteractableColor = {0.5f, 0.5f, 0.5f, 1};
  toggle.RefreshButtonState();
  RunSeconds(0.3);
  EXPECT_EQ(label.color, toggle.toggleOffColor);

  // Greyed out at once, and the pointer no longer changes it.
  toggle.WifiOnlyNotInteractableColor(false);
  EXPECT_EQ(label.color, toggle.toggleNotInteractableColor);
  // From here a refresh must keep the grey; the same call gave toggleOffColor while the button was
  // interactable.
  toggle.interactable = false;
  toggle.RefreshButtonState();
  RunSeconds(0.3);
  EXPECT_EQ(label.color, toggle.toggleNotInteractableColor);
  // Passing true gives toggleOnColor, even though the test set toggled to false earlier.
  toggle.WifiOnlyNotInteractableColor(true);
  EXPECT_EQ(label.color, toggle.toggleOnColor);
}

TEST_F(SelectionTest, TheMiddlemanDropsHastyClicks) {
  auto& middleman = screen.Add<ButtonMiddleman>();
  int forwarded = 0;
  middleman.onKeyPressed.Subscribe([&] { ++forwarded; });
  // Each pause precedes one click. Two of three get through, which fits dropping the click that
  // comes 0.04 s after its predecessor.
  for (const double pause : {1.0, 0.28, 0.04}) {
    RunSeconds(pause);
    middleman.OnUIClick();
  }
  EXPECT_EQ(forwarded, 2);
}

TEST_F(SelectionTest, ATextIsHitOnlyOnItsLines) {
  Text& label = AddLabel(screen, "label", {.size = {2, 1}}, {.size = 0.1f});
  label.SetText("A rather long first line\nShort");
  auto& filter = label.Owner().Add<TextRaycastFilter>();
  // The first and third points share x = -0.2: the long line reaches it, but "Short" ends further
  // left, so only the upper one hits.
  EXPECT_TRUE(filter.AcceptsHit({-0.2f, 0.06f, 0}));
  EXPECT_TRUE(filter.AcceptsHit({-0.9f, -0.06f, 0}));
  EXPECT_FALSE(filter.AcceptsHit({-0.2f, -0.06f, 0}));
}

}  // namespace
}  // namespace tolm

/*
 * Builds the keys from one template in the first frame, then turns each press into an edit of the
 * shown text. The text component is the only store: a press reads it, changes a UTF-16 copy,
 * writes it back and raises OnInputUpdated with the result. Enter and Escape end in Close, which
 * clears the text. Open and Close raise static events, so listeners need no reference to the
 * keyboard.
 */
#include "home/search/VRKeyboard.h"

#include <cctype>

#include "home/grid/CanvasBasedGrid.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Strings.h"
#include "shell/qa/QAVisibilityManager.h"
#include "shell/widgets/ButtonMiddleman.h"

namespace tolm {
namespace {

// A letter key uses its own character as its code, so "q" is 113. The codes here must differ from
// the characters given to AddRow.
enum KeyCode {
  kBackspace = 8,
  kEnter = 13,
  kEscape = 27,
  kSpace = 32,
  kRightShift = 303,
  kLeftShift
};

const Vector2 kPlainCollider{30, 30};

}  // namespace

void VRKeyboard::OnFirstFrame() {
  AddSpecial("Esc", "", kEscape, {0, -1}, 2, kPlainCollider);
  AddRow("1234567890", {0, 0});
  // If keys are placed by their centres, the digits end at column 9.5, and a key 2.5 wide centred
  // on 10.75 fills 9.5 to 12.
  AddSpecial("Backspace", "\b", kBackspace, {10.75f, 0}, 2.5f, {54, 30});
  AddRow("qwertyuiop", {0.5f, 1});
  if (QAVisibilityManager::isQABuild()) AddSpecial("Enter", "\r", kEnter, {11, 1}, 2, {30, 54});
  AddRow("asdfghjkl", {0.7f, 2});
  AddRow("zxcvbnm", {1, 3});
  AddSpecial("SHIFT", "", kRightShift, {9, 3}, 3, {30, 54});
  AddSpecial("Space", " ", kSpace, {5.5f, 4}, 6, {180, 30});

  Instance = this;
  Owner().SetActive(false);
}

void VRKeyboard::AddRow(std::string_view characters, Vector2 place) {
  for (const char letter : characters) {
    const std::string plain(1, letter);
    // Digits have no upper case, so shift leaves the top row as it is.
    const std::string shifted(1, static_cast<char>(std::toupper(letter)));
    AddKey({plain, plain, shifted, letter}, place, 1, kPlainCollider);
    ++place.x;
  }
}

void VRKeyboard::AddSpecial(std::string name, std::string character, int code, Vector2 place,
                            float width, Vector2 collider) {
  AddKey({std::move(name), character, character, code, nullptr, false, true}, place, width,
         collider);
}

void VRKeyboard::AddKey(Key key, Vector2 place, float width, Vector2 collider) {
  SceneObject& object = SceneObject::Instantiate(buttonPrototype, canvas.Get());
  object.name = key.name;
  auto& rect = object.Require<RectTransform>();
  // Rows count downwards while the y axis points up, hence the minus: {0.5, 1} lies half a column
  // right of the origin and one row below it.
  rect.SetAnchoredPosition(origin + Vector2(place.x, -place.y) * spacing);
  rect.SetSizeDelta(Vector2(width, 1) * spacing);
  object.GetInChildren<Text>()->SetText(key.name);
  object.Require<BoxCollider>().size = {collider, 0};
  // Captures the index that the key is about to get, not a reference, because the vector may move
  // its keys as it grows.
  object.Require<ButtonMiddleman>().onKeyPressed.Subscribe(
      this, [this, index = keys.size()] { ButtonPressed(keys[index]); });

  key.button = object;
  keys.push_back(std::move(key));
}

void VRKeyboard::Open(const std::string& text) {
  displayText->SetText(text);
  Owner().SetActive(true);
  isOpen = true;
  const auto& grid = CanvasBasedGrid::Instance;
  if (grid && grid->noDownloadsObject) grid->noDownloadsObject->SetActive(false);
  OnKeyboardOpen.Raise();
}

// The text is cleared before the event, so whoever hears OnKeyboardClose finds it empty. Enter
// must therefore hand over its text first.
void VRKeyboard::Close() {
  Owner().SetActive(false);
  displayText->SetText("");
  SetCapsShift(false);
  isOpen = false;
  OnKeyboardClose.Raise();
}

void VRKeyboard::ButtonPressed(const Key& key) {
  const bool isShift = key.code == kRightShift || key.code == kLeftShift;
  if (isShift) {
    SetCapsShift(!capsShift);
    Log::Info(fmt::format("key shift: {}", key.code == kRightShift ? "RightShift" : "LeftShift"));
  }
  if (key.code == kEnter) OnInputComplete.Raise(std::string(Trim(displayText->GetText())));
  if (key.code == kEnter || key.code == kEscape) {
    Close();
    return;
  }

  std::u16string units = ToUtf16(displayText->GetText());
  // Empty text has nothing to delete and takes no leading space.
  if (units.empty() && (key.code == kBackspace || key.code == kSpace)) return;
  if (key.code == kBackspace) {
    // A character beyond 16 bits takes two units: D83D DE00 loses DE00 here, then D83D, which the
    // mask turns into D800.
    units.pop_back();
    // Half of a pair would be no character at all.
    if (!units.empty() && (units.back() & 0xFC00) == 0xD800) units.pop_back();
  } else if (std::ssize(units) < characterLimit) {
    units += ToUtf16(capsShift ? key.shiftedCharacter : key.character);
  } else {
    return;
  }

  const std::string text = FromUtf16(units);
  displayText->SetText(text);
  // Shift lasts for one key. The shift key itself is excepted, or it would undo its own press.
  if (capsShift && !isShift) SetCapsShift(false);
  OnInputUpdated.Raise(text);
}

void VRKeyboard::SetCapsShift(bool down) {
  capsShift = down;
  for (const Key& key : keys) {
    if (!key.special)
      key.button->GetInChildren<Text>()->SetText(down ? key.shiftedCharacter : key.character);
  }
}

// Raises no event and leaves isOpen alone, so a hidden keyboard can be shown again with its text.
void VRKeyboard::SetVisibilityWithoutStateChange(bool visible) const {
  if (isOpen) Owner().SetActive(visible);
}

}  // namespace tolm

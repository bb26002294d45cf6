#pragma once

#include <string>
#include <vector>

#include "platform/ui/text/Text.h"

namespace tolm {

/// A keyboard to type on with the pointer. It builds its keys in its first frame and then hides.
class VRKeyboard : public Component {
 public:
  struct Key {
    std::string name;
    std::string character;
    std::string shiftedCharacter;
    int code = 0;
    Ref<SceneObject> button;
    bool pressed = false;
    bool special = false;  ///< Its label never changes with shift.
  };

  /// With the whole text, after each key that may have changed it.
  using OnButtonPressed = Event<const std::string&>;

  static inline Ref<VRKeyboard> Instance;
  static inline Event<> OnKeyboardOpen;
  static inline Event<> OnKeyboardClose;
  static inline OnButtonPressed OnInputUpdated;
  /// On Enter, with the trimmed text, just before the keyboard closes.
  static inline Event<const std::string&> OnInputComplete;

  // Scene values.
  int characterLimit = 14;
  Ref<SceneObject> canvas;
  ObjectTemplate buttonPrototype;
  Ref<Text> displayText;  ///< Shows the text, and holds it.
  Vector2 origin;         ///< Of the key "1".
  Vector2 spacing;

  bool isOpen = false;

  void Open(const std::string& text);
  void Close();
  void ButtonPressed(const Key& key);
  void SetCapsShift(bool down);
  /// Only while it is open.
  void SetVisibilityWithoutStateChange(bool visible) const;

 private:
  void OnFirstFrame() override;

  /// `place` is in columns to the right of the origin and rows below it.
  void AddKey(Key key, Vector2 place, float width, Vector2 collider);
  void AddRow(std::string_view characters, Vector2 place);
  void AddSpecial(std::string name, std::string character, int code, Vector2 place, float width,
                  Vector2 collider);

  std::vector<Key> keys;
  bool capsShift = false;
};

}  // namespace tolm

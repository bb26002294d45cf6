#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/render/Renderer.h"
#include "platform/engine/scene/SceneObject.h"

namespace tolm {

/// What a script points at: `text "Play"`, `tile 7` or `object NAME`.
struct Target {
  enum class Kind { Text, Tile, Object };

  Kind kind = Kind::Text;
  std::string name;
};

/// What a person would see of the app at this moment.
class Sight : public Object {
 public:
  explicit Sight(const Viewport& viewport);

  static std::string State();
  /// Whether the screen is clear, with no fade under way.
  static bool IsClear();
  /// Clear, the menu is not moving between its grid and a film's page, during which it ignores
  /// the back button, and the pause panel is not fading in or out.
  static bool IsSettled();

  std::vector<std::string> Texts() const;
  std::vector<int> Tiles() const;
  /// The names of the controls in view, such as "search", once each.
  std::vector<std::string> Controls() const;
  bool Shows(const Target& target) const { return !Find(target).empty(); }

  /// The direction in which a press would now reach the target.
  std::optional<Vector3> AimAt(const Target& target) const;

  /// The position in the film, in seconds; 0 without one.
  static double Position();

 private:
  /// The objects with a graphic that is in view and all but opaque.
  std::vector<SceneObject*> Visible() const;
  std::vector<SceneObject*> Find(const Target& target) const;
  bool IsInView(Vector3 point) const;
  bool IsGridBusy() const;

  const Viewport& viewport;
  bool isLoadingCategory = false;
};

}  // namespace tolm

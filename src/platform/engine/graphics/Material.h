#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/graphics/Texture.h"

namespace tolm {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Things are drawn in the order of their queue, after the sky; there is no depth buffer.
namespace RenderQueue {
inline constexpr int kScenery = 2000;
inline constexpr int kInterface = 3000;
inline constexpr int kPointer = 7000;
}  // namespace RenderQueue

/// A shader and values for its uniforms. Whoever shares the pointer shares the values.
class Material {
 public:
  using Value = std::variant<float, Vector4, TexturePtr>;
  using Properties = std::map<std::string, Value, std::less<>>;

  static MaterialPtr Make(std::string shader, Properties properties = {});
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  /// The file "shaders/<shader>.frag" of the assets.
  std::string shader;
  /// For meshes; a canvas has a queue of its own.
  int renderQueue = RenderQueue::kScenery;

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
  void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

  /// A property that was never set reads as zero or null, here and in the shader.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }

  const Properties& AllProperties() const { return properties; }

 private:
  void Set(std::string_view name, Value value);

  Properties properties;
};

}  // namespace tolm

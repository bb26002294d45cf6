/*
 * Stores a shader's values by name, each a float, a vector or a texture. The getters share one
 * lookup, and the setters share Set, which may also change the type a name holds.
 */
#include "platform/engine/graphics/Material.h"

namespace tolm {
namespace {

// A value of another type counts as missing: a name set as a float reads as a zero colour.
template <class T>
T ValueOr(const Material::Properties& properties, std::string_view name) {
  const auto found = properties.find(name);
  const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

}  // namespace

MaterialPtr Material::Make(std::string shader, Properties properties) {
  auto material = std::make_shared<Material>();
  material->shader = std::move(shader);
  material->properties = std::move(properties);
  return material;
}

float Material::GetFloat(std::string_view name) const { return ValueOr<float>(properties, name); }
Color Material::GetColor(std::string_view name) const { return ValueOr<Color>(properties, name); }

TexturePtr Material::GetTexture(std::string_view name) const {
  return ValueOr<TexturePtr>(properties, name);
}

void Material::Set(std::string_view name, Value value) {
  // The map's std::less<> lets find take the view directly, so a string is made only for a new
  // name.
  if (const auto found = properties.find(name); found != properties.end()) {
    found->second = std::move(value);
  } else {
    properties.emplace(name, std::move(value));
  }
}

}  // namespace tolm

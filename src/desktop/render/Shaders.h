#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/engine/core/Math.h"

namespace tolm {

/// A linked program. Setting a uniform that it lacks does nothing.
struct Shader {
  struct Uniform {
    GLint location = -1;
    GLenum type = 0;
  };

  GLint Location(std::string_view name) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, Vector2 value) const;
  void Set(std::string_view name, Vector3 value) const;
  void Set(std::string_view name, Vector4 value) const;
  void Set(std::string_view name, const Matrix4& value) const;

  GLuint program = 0;
  std::map<std::string, Uniform, std::less<>> uniforms;
};

/// Compiles the shaders of the assets when they are first needed.
class Shaders {
 public:
  Shaders() = default;
  Shaders(const Shaders&) = delete;
  ~Shaders();

  /// Null, with one error in the log, when it does not compile.
  const Shader* Find(const std::string& name, const std::string& prelude, bool video);

 private:
  std::map<std::tuple<std::string, std::string, bool>, Shader> compiled;
};

}  // namespace tolm

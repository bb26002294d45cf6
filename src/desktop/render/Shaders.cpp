/*
 * Builds OpenGL programs from the shader sources in the assets and keeps them by name, prelude and
 * video flag. On the first request for a combination, Find has Link join the sources, compile both
 * stages through Attach and list the active uniforms, which Location and Set look up later.
 * Failures travel as std::runtime_error up to Find, which logs them and keeps an empty entry. All
 * of it but the lookup by name needs a current GL context, the destructor included.
 */
#include "desktop/render/Shaders.h"

#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/io/Files.h"
#include "platform/engine/io/Paths.h"

namespace tolm {
namespace {

std::string Source(const std::string& file) {
  const auto text = ReadFile(Paths::Assets() / "shaders" / file);
  if (!text) throw std::runtime_error(file + " is missing from the assets");
  return *text;
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint succeeded = 0;
  char message[2048] = "";
  glGetShaderiv(stage, GL_COMPILE_STATUS, &succeeded);
  glGetShaderInfoLog(stage, sizeof message, nullptr, message);
  glAttachShader(program, stage);
  // An attached stage is only marked for deletion here; GL frees it along with the program. That
  // is why the throw below leaks nothing once Find deletes the program.
  glDeleteShader(stage);
  if (!succeeded) throw std::runtime_error(message);
}

void Link(Shader& shader, const std::string& name, const std::string& prelude, bool video) {
  const std::string common = Source("prelude/common.glsl") + (video ? "#define VIDEO\n" : "");
  // A shader's own vertex stage comes after the standard one, whose `Place` its `main` calls.
  const auto ownVertexStage = ReadFile(Paths::Assets() / "shaders" / (name + ".vert"));
  Attach(shader.program, GL_VERTEX_SHADER,
         common + (ownVertexStage ? "#define OWN_VERTEX_STAGE\n" : "") +
             Source("prelude/" + prelude + ".vert") +
             (ownVertexStage ? "#line 1\n" + *ownVertexStage : ""));
  Attach(shader.program, GL_FRAGMENT_SHADER,
         common + Source("prelude/" + prelude + ".glsl") + "#line 1\n" + Source(name + ".frag"));
  glLinkProgram(shader.program);
  GLint linked = 0;
  char text[2048] = "";
  glGetProgramiv(shader.program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(shader.program, sizeof text, nullptr, text);
  if (!linked) throw std::runtime_error(text);

  GLint count = 0;
  glGetProgramiv(shader.program, GL_ACTIVE_UNIFORMS, &count);
  // GL lists an array under its first element, such as "weights[0]", so that is the key to look it
  // up by.
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(shader.program, i, sizeof text, nullptr, &size, &type, text);
    shader.uniforms[text] = {glGetUniformLocation(shader.program, text), type};
  }
}

}  // namespace

GLint Shader::Location(std::string_view name) const {
  const auto found = uniforms.find(name);
  return found == uniforms.end() ? -1 : found->second.location;
}

// Every Set writes to the program that is current in GL, so glUseProgram must have chosen this one
// before.
void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(std::string_view name, Vector2 value) const {
  glUniform2fv(Location(name), 1, &value.x);
}
void Shader::Set(std::string_view name, Vector3 value) const {
  glUniform3fv(Location(name), 1, &value.x);
}
void Shader::Set(std::string_view name, Vector4 value) const {
  glUniform4fv(Location(name), 1, &value.x);
}
void Shader::Set(std::string_view name, const Matrix4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

Shaders::~Shaders() {
  for (const auto& [key, shader] : compiled) glDeleteProgram(shader.program);
}

const Shader* Shaders::Find(const std::string& name, const std::string& prelude, bool video) {
  const auto [entry, isNew] = compiled.try_emplace({name, prelude, video});
  Shader& shader = entry->second;
  if (isNew) {
    shader.program = glCreateProgram();
    try {
      Link(shader, name, prelude, video);
    } catch (const std::runtime_error& error) {
      Log::Error(fmt::format("the shader {} cannot draw a {}: {}", name, prelude, error.what()));
      glDeleteProgram(shader.program);
      // The emptied entry stays in the map: its zero program makes this call and later ones return
      // null, without compiling or logging again.
      shader = {};
    }
  }
  // Entries of a std::map do not move, so the pointer holds as long as this object does.
  return shader.program ? &shader : nullptr;
}

}  // namespace tolm

/*
 * Draws a `DrawList` with OpenGL, once for each eye. `Draw` clears the screen and has the
 * `Painter` work out an eye's matrices, then draw the sky and the items in list order. For each
 * item the painter picks a shader, sets its uniforms, binds its textures and issues the draw call.
 * The eye's values, the vertex array and the two buffers are shared state that the later steps
 * rely on, and the texture cache is told of the frame's end once, after the last eye.
 */
#include "desktop/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstddef>

#include "desktop/render/RendererThreads.h"
#include "desktop/render/Shaders.h"
#include "desktop/render/TextureCache.h"

namespace tolm {
namespace {

constexpr float kNearest = 0.02f;
constexpr float kFarthest = 5000;

Vector4 Corners(const Rect& rect) { return {rect.min, rect.max}; }

// Uniforms keep their values in the program from one draw to the next, so `uClipped` is set every
// time, and the clip's own values may stay stale while it is false.
void SetQuad(const Shader& shader, const Quad& quad, const std::optional<ClipArea>& clip) {
  shader.Set("uRect", Corners(quad.rect));
  shader.Set("uShape",
             Vector3(quad.shape.cornerRadius, quad.shape.strokeWidth, quad.shape.softness));
  shader.Set("uFill", Vector2(static_cast<int>(quad.fill), quad.fillAmount));
  shader.Set("uCover", quad.fit == Fit::Cover);
  shader.Set("uClipped", clip.has_value());
  if (!clip) return;
  shader.Set("uWorldToClip", clip->worldToClip);
  shader.Set("uClipRect", Corners(clip->rect));
}

}  // namespace

class Renderer::Painter {
 public:
  Painter() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    // The index buffer's binding belongs to the vertex array, so the array is bound first. Both
    // buffers stay bound, and `DrawMesh` fills them without binding them again.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // Expects colours already multiplied by their alpha, as the picture decoder gives them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
  }

  ~Painter() {
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
  }

  void DrawEye(const DrawList& list, const Viewport& viewport, int eyeIndex) {
    const glm::ivec2 size = viewport.EyeSize();
    glViewport(eyeIndex * size.x, 0, size.x, size.y);
    // The eyes sit half the distance to either side of the head: -0.032 for eye 0 and +0.032 for
    // eye 1.
    const float offset = viewport.stereo ? (eyeIndex - 0.5f) * Viewport::kEyeDistance : 0;
    const Vector2 extent = viewport.HalfExtent();
    const Matrix4 turn = glm::mat4_cast(list.eyeRotation);
    eye = eyeIndex;
    time = list.time;
    eyePosition = list.eyePosition + list.eyeRotation * kRight * offset;
    // Takes a screen point (x, y, 1), with x and y from -1 to 1, to a direction in the world: it
    // is stretched by the field of view first, then turned with the head.
    screenToDirection = glm::scale(turn, Vector3(extent, 1));
    // The transpose of a rotation is its inverse, so this moves the eye to the origin and then
    // undoes its turn. The projection is left-handed, with z pointing forward.
    worldToScreen =
        glm::perspectiveLH_NO(2 * std::atan(extent.y), extent.x / extent.y, kNearest, kFarthest) *
        glm::translate(glm::transpose(turn), -eyePosition);

    // The sky goes first and unblended, replacing the background. The painter uses no depth test,
    // so of two items that overlap, the later in the list lies on top.
    glDisable(GL_BLEND);
    if (list.sky)
      DrawOne({.geometry = Surround{}, .localToWorld = Matrix4(1), .material = list.sky});
    glEnable(GL_BLEND);
    for (const DrawItem& item : list.items) DrawOne(item);
  }

  TextureCache textures;

 private:
  void DrawOne(const DrawItem& item) {
    const auto* quad = std::get_if<Quad>(&item.geometry);
    const auto* mesh = std::get_if<MeshPtr>(&item.geometry);
    // Only a quad can do without a material: it falls back to `plain`.
    if (!quad && !item.material) return;
    const Material& material = item.material ? *item.material : *plain;
    // A quad's own texture goes before the material's, and a quad with neither gets plain white.
    TexturePtr main = quad && quad->texture ? quad->texture : material.MainTexture();
    if (!main && quad) main = white;
    const VideoFrame* frame = main ? main->Frame().get() : nullptr;
    const Shader* shader = shaders.Find(material.shader,
                                        quad   ? "quad"
                                        : mesh ? "mesh"
                                               : "surround",
                                        frame);
    // Without a shader the item is left out and the rest of the frame goes on.
    if (!shader) return;

    glUseProgram(shader->program);
    shader->Set("uTime", time);
    shader->Set("uEye", eye);
    shader->Set("uEyePosition", eyePosition);
    shader->Set("uTint", item.tint);
    shader->Set("uLocalToWorld", item.localToWorld);
    shader->Set("uWorldToScreen", worldToScreen);
    shader->Set("uScreenToDirection", screenToDirection);
    SetProperties(*shader, material, main);
    if (quad) SetQuad(*shader, *quad, item.clip);
    if (!mesh) {
      // No vertex attributes are enabled here, so the shader has to place the four corners by
      // itself.
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    } else if (*mesh) {
      DrawMesh(**mesh);
    }
  }

  // Fills in the uniforms whose names start with an underscore from the material; the others are
  // the painter's own. Each texture takes the next free unit, counted afresh for each item.
  void SetProperties(const Shader& shader, const Material& material, const TexturePtr& main) {
    int unit = 0;
    const auto bind = [&](std::string_view name, GLuint texture) {
      glBindTexture(GL_TEXTURE_2D, texture);
      glUniform1i(shader.Location(name), unit);
      glActiveTexture(GL_TEXTURE0 + ++unit);
    };
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [name, uniform] : shader.uniforms) {
      if (!name.starts_with('_')) continue;
      if (uniform.type == GL_FLOAT) shader.Set(name, material.GetFloat(name));
      if (uniform.type == GL_FLOAT_VEC4) shader.Set(name, material.GetColor(name));
      if (uniform.type != GL_SAMPLER_2D) continue;

      // `_MainTex` gets the texture that `DrawOne` settled on, which may differ from the
      // material's.
      const TexturePtr texture = name == "_MainTex" ? main : material.GetTexture(name);
      const auto picture = texture ? textures.Use(texture) : TextureCache::Picture{};
      // A texture that is absent or has no plane to show is drawn as a clear one, so that the
      // sampler does not read what an earlier item left bound.
      bind(name, picture.planes[0] ? picture.planes[0] : textures.Use(clear).planes[0]);
      shader.Set(name + "_Size", Vector2(picture.size));
      // A video frame has its chroma in a second plane, on a unit of its own, and brings the
      // matrix that turns it into RGB.
      if (!texture || !texture->Frame()) continue;
      bind("uChroma", picture.planes[1]);
      shader.Set("uToRgb", texture->Frame()->toRgb);
    }
  }

  /// The app's meshes are few and small, so they are sent afresh each time.
  static void DrawMesh(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(GLuint), mesh.indices.data(),
                 GL_STREAM_DRAW);
    const std::array offsets{offsetof(Vertex, position), offsetof(Vertex, normal),
                             offsetof(Vertex, uv)};
    for (GLuint i = 0; i < offsets.size(); ++i) {
      glEnableVertexAttribArray(i);
      // Position and normal have three floats, the texture coordinates two. The last argument is
      // an offset into the bound buffer, not an address.
      glVertexAttribPointer(i, i < 2 ? 3 : 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsets[i]));
    }
    if (!mesh.twoSided) glEnable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, mesh.indices.size(), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_CULL_FACE);
    // Left enabled, these would still be fetched for the quads and skies that follow, which have
    // no vertices in the buffer.
    for (GLuint i = 0; i < offsets.size(); ++i) glDisableVertexAttribArray(i);
  }

  Shaders shaders;
  const MaterialPtr plain = Material::Make("Quad");
  const TexturePtr white = Texture::FromColor(kWhite);
  const TexturePtr clear = Texture::FromColor(kClear);
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};

  // Set by `DrawEye` for the eye being drawn and read by `DrawOne` for every item.
  float eye = 0;
  float time = 0;
  Vector3 eyePosition;
  Matrix4 worldToScreen;
  Matrix4 screenToDirection;
};

// The painter is made first; the call after it asks OpenGL for the renderer's name and so needs
// the context to be current.
Renderer::Renderer() : painter(std::make_unique<Painter>()) { LetDecodingGoFirst(); }
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  glClearColor(list.background.r, list.background.g, list.background.b, 1);
  // Clearing ignores the viewport, so once is enough for both eyes.
  glClear(GL_COLOR_BUFFER_BIT);
  painter->DrawEye(list, viewport, 0);
  if (viewport.stereo) painter->DrawEye(list, viewport, 1);
  painter->textures.EndFrame();
}

Bitmap Renderer::ReadPixels(const Viewport& viewport) const {
  const auto [width, height] = std::pair(viewport.size.x, viewport.size.y);
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  for (int y = 0; y < height; ++y) {
    // OpenGL counts rows from the bottom and the bitmap from the top: at a height of 720, row 0 is
    // read from row 719.
    glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &bitmap.pixels[std::size_t{4} * width * y]);
  }
  // Drawing may leave any alpha in the framebuffer, while the screen shows the colours as opaque.
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
  return bitmap;
}

bool Renderer::IsSettled() const { return painter->textures.IsSettled(); }

}  // namespace tolm

// An equirectangular picture or film.
uniform sampler2D _MainTex;
uniform vec2 _MainTex_Size;
uniform vec4 _Tint;       // 0.5 is neutral.
uniform float _Exposure;  // 0 is dark.
uniform float _MonoMode;  // 1 shows the left image to both eyes.
uniform float _Rotation;  // 90 puts the centre straight ahead.
uniform float _Layout;    // 0 mono, 1 top and bottom, 2 left and right.

#ifdef VIDEO
uniform sampler2D uChroma;  // Cb and Cr.
uniform mat4 uToRgb;

vec3 ColorAt(vec2 uv) {
  vec4 samples = vec4(texture(_MainTex, uv).r, texture(uChroma, uv).rg, 1);
  return (uToRgb * samples).rgb;
}
#else
// Smaller levels would show a seam where the longitude jumps.
vec3 ColorAt(vec2 uv) { return textureLod(_MainTex, uv, 0.0).rgb; }
#endif

void main() {
  vec3 view = vDirection;
  vec2 uv = vec2(fract(atan(view.x, view.z) / radians(360.0) + (_Rotation + 90.0) / 360.0),
                 atan(length(view.xz), view.y) / radians(180.0));
  vec2 split = vec2(_Layout == 2.0, _Layout == 1.0);
  vec2 extent = 1.0 - 0.5 * split;
  // Stay clear of the other eye's half.
  vec2 margin = split / max(_MainTex_Size, 1.0);
  uv = clamp(uv * extent, margin, extent - margin) + 0.5 * split * uEye * step(_MonoMode, 0.5);
  fragment = Finish(vec4(ColorAt(uv) * _Tint.rgb * 2.0 * _Exposure, 1));
}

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

// The built-in atan is a seventh of this shader's cost on a software renderer. This one is within
// 0.00002 radians, a hundredth of a pixel of a 4K film.
float Atan2(float y, float x) {
  float ax = abs(x), ay = abs(y);
  float a = min(ax, ay) / max(max(ax, ay), 1e-30);
  float s = a * a;
  float r = a * (0.999866 + s * (-0.3302995 + s * (0.180141 + s * (-0.085133 + s * 0.0208351))));
  r = ay > ax ? 1.57079637 - r : r;
  r = x < 0.0 ? 3.14159274 - r : r;
  return y < 0.0 ? -r : r;
}

void main() {
  vec3 view = vDirection;
  vec2 uv = vec2(fract(Atan2(view.x, view.z) / radians(360.0) + (_Rotation + 90.0) / 360.0),
                 Atan2(length(view.xz), view.y) / radians(180.0));
  vec2 split = vec2(_Layout == 2.0, _Layout == 1.0);
  vec2 extent = 1.0 - 0.5 * split;
  // Stay clear of the other eye's half.
  vec2 margin = split / max(_MainTex_Size, 1.0);
  uv = clamp(uv * extent, margin, extent - margin) + 0.5 * split * uEye * step(_MonoMode, 0.5);
  fragment = Finish(vec4(ColorAt(uv) * _Tint.rgb * 2.0 * _Exposure, 1));
}

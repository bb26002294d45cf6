// An equirectangular picture or film. Panorama.vert prepares what is the same for every pixel.
uniform sampler2D _MainTex;
flat in float vTurn;
flat in vec4 vScaleOffset;
flat in vec4 vBounds;
flat in mat4 vToColour;

#ifdef VIDEO
uniform sampler2D uChroma;  // Cb and Cr.

vec4 Sample(vec2 uv) { return vec4(texture(_MainTex, uv).r, texture(uChroma, uv).rg, 1); }
#else
// Smaller levels would show a seam where the longitude jumps.
vec4 Sample(vec2 uv) { return vec4(textureLod(_MainTex, uv, 0.0).rgb, 1); }
#endif

// The built-in atan is a seventh of this shader's cost on a software renderer. This one is within
// 0.00002 radians, a hundredth of a pixel of a 4K film, and runs from 0 to pi for y of 0 or more.
float HalfAtan2(float y, float x) {
  float ax = abs(x);
  float a = min(ax, y) / max(max(ax, y), 1e-30);
  float s = a * a;
  float r = a * (0.999866 + s * (-0.3302995 + s * (0.180141 + s * (-0.085133 + s * 0.0208351))));
  r = y > ax ? 1.57079637 - r : r;
  return x < 0.0 ? 3.14159274 - r : r;
}

void main() {
  vec3 view = vDirection;
  float around = HalfAtan2(abs(view.x), view.z);
  vec2 uv = vec2(fract((view.x < 0.0 ? -around : around) / radians(360.0) + vTurn),
                 HalfAtan2(length(view.xz), view.y) / radians(180.0));
  uv = clamp(uv * vScaleOffset.xy + vScaleOffset.zw, vBounds.xy, vBounds.zw);
  fragment = vToColour * Sample(uv);
}

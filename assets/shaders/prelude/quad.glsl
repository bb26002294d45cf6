uniform vec4 uRect;
uniform vec3 uShape;  // Corner radius, stroke width, softness.
uniform vec2 uFill;   // Kind, amount.
uniform float uCover;
uniform float uClipped;
uniform mat4 uWorldToClip;
uniform vec4 uClipRect;
uniform sampler2D _MainTex;
uniform vec2 _MainTex_Size;
in vec2 vLocal;
in vec3 vWorld;
out vec4 fragment;

vec2 QuadSize() { return uRect.zw - uRect.xy; }
vec2 QuadUv() { return (vLocal - uRect.xy) / QuadSize(); }

vec4 Picture() {
  vec2 uv = QuadUv();
  if (uCover > 0.0 && _MainTex_Size.x > 0.0) {
    vec2 scale = QuadSize() / _MainTex_Size;
    uv = 0.5 + (uv - 0.5) * scale / max(scale.x, scale.y);
  }
  // The bias keeps small letters and icons crisp.
  return texture(_MainTex, vec2(uv.x, 1.0 - uv.y), -0.6);
}

float EdgeDepth() {
  vec2 halfSize = QuadSize() * 0.5;
  float radius = min(uShape.x, min(halfSize.x, halfSize.y));
  vec2 corner = abs(vLocal - uRect.xy - halfSize) - halfSize + radius;
  return radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

float Coverage() {
  float depth = EdgeDepth();
  float pixel = max(length(vec2(dFdx(depth), dFdy(depth))), 1e-7);
  float covered = uShape.z > 0.0 ? smoothstep(0.0, uShape.z, depth) : clamp(depth / pixel, 0.0, 1.0);
  if (uShape.y > 0.0) covered *= clamp((uShape.y - depth) / pixel + 1.0, 0.0, 1.0);
  if (uFill.x > 0.0) {
    vec2 uv = QuadUv();
    float along = uFill.x == 1.0 ? uv.x : fract(atan(uv.x - 0.5, uv.y - 0.5) / radians(360.0));
    covered *= step(along, uFill.y);
  }
  if (uClipped > 0.0) {
    vec2 point = (uWorldToClip * vec4(vWorld, 1)).xy;
    vec2 inside = min(point - uClipRect.xy, uClipRect.zw - point) / max(fwidth(point), 1e-7);
    covered *= clamp(min(inside.x, inside.y) + 0.5, 0.0, 1.0);
  }
  return covered;
}

vec4 Finish(vec4 color) { return color * Premultiplied(uTint) * Coverage(); }

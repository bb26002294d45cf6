// A film's picture, in the grid and on its way to the film's page.
uniform vec4 _Color;        // Its alpha falls from 1 to 0 as the tile leaves the window.
uniform float _Gradient;    // The edge that fades: 0 left, 1 right, 0.5 the whole tile.
uniform float _Visible;
uniform float _Brightness;
uniform float _OutlineMix;
uniform vec4 _OutlineColor;
uniform float _TexBlend;    // 1 on the page, where it has neither caption nor outline.

const float kOutlineWidth = 0.016;

float Opacity(float x) {
  if (_Gradient == 0.5) return (_Visible + _Color.a) / 2.0;
  return _Visible * mix(abs(_Gradient - x), 1.0, clamp(_Color.a, 0.0, 1.0));
}

void main() {
  vec2 uv = QuadUv();
  // A tile without a picture has a clear one, which lets the blank show through.
  vec4 picture = Picture();
  vec3 blank = mix(vec3(0.10, 0.12, 0.19), vec3(0.19, 0.23, 0.34), uv.y);
  vec3 color = picture.rgb + (1.0 - picture.a) * blank;

  float inGrid = 1.0 - _TexBlend;
  color *= 1.0 - 0.8 * inGrid * (1.0 - smoothstep(0.05, 0.5, uv.y));

  float depth = EdgeDepth();
  // A faint rim keeps a dark picture apart from the sky.
  color += 0.09 * clamp(2.0 - depth / fwidth(depth), 0.0, 1.0);
  float outline = clamp((kOutlineWidth - depth) / fwidth(depth) + 0.5, 0.0, 1.0);
  color = mix(color, _OutlineColor.rgb, outline * _OutlineMix * inGrid);
  fragment = Finish(vec4(color * _Brightness, 1) * Opacity(uv.x));
}

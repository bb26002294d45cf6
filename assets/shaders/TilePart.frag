// A caption or a badge, which fades with its tile. Pictures get `_Color` and texts `_FaceColor`.
uniform vec4 _Color;
uniform vec4 _FaceColor;
uniform float _Gradient;  // -1 while the whole tile fades.
uniform float _Visible;
uniform float _Brightness;

void main() {
  float inWindow = _Gradient < 0.0 ? 1.0 : clamp(_Color.a + _FaceColor.a, 0.0, 1.0);
  fragment = Finish(Picture() * vec4(vec3(_Brightness), 1) * _Visible * inWindow);
}

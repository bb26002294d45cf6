// Works out once per corner what every pixel of the sky would otherwise work out for itself: a
// software renderer does not lift uniform arithmetic out of the fragment stage.
uniform vec2 _MainTex_Size;
uniform vec4 _Tint;       // 0.5 is neutral.
uniform float _Exposure;  // 0 is dark.
uniform float _MonoMode;  // 1 shows the left image to both eyes.
uniform float _Rotation;  // 90 puts the centre straight ahead.
uniform float _Layout;    // 0 mono, 1 top and bottom, 2 left and right.
#ifdef VIDEO
uniform mat4 uToRgb;
#endif

flat out float vTurn;
flat out vec4 vScaleOffset;  // From the whole picture to this eye's part of it.
flat out vec4 vBounds;
flat out mat4 vToColour;     // From a sample to the finished, premultiplied colour.

void main() {
  Place();
  vTurn = (_Rotation + 90.0) / 360.0;
  vec2 split = vec2(_Layout == 2.0, _Layout == 1.0);
  vec2 extent = 1.0 - 0.5 * split;
  vec2 offset = 0.5 * split * uEye * step(_MonoMode, 0.5);
  // Stay clear of the other eye's half.
  vec2 margin = split / max(_MainTex_Size, 1.0);
  vScaleOffset = vec4(extent, offset);
  vBounds = vec4(margin + offset, extent - margin + offset);

  vec4 tint = Premultiplied(uTint);
  mat4 finish = mat4(vec4(_Tint.r * 2.0 * _Exposure * tint.r, 0, 0, 0),
                     vec4(0, _Tint.g * 2.0 * _Exposure * tint.g, 0, 0),
                     vec4(0, 0, _Tint.b * 2.0 * _Exposure * tint.b, 0), vec4(0, 0, 0, tint.a));
#ifdef VIDEO
  // The film's matrix gives 1 as its fourth row, which the finish turns into the tint's alpha.
  vToColour = finish * uToRgb;
#else
  vToColour = finish;
#endif
}

// What every pixel of the home sky would otherwise work out for itself from the uniforms.
uniform vec4 _Tint;  // 0.5 is neutral.
uniform float _AtmosphereThickness;
uniform float _Brightness;

flat out float vGlowFalloff;
flat out vec4 vFinish;  // Multiplies the sky's colour into the finished, premultiplied one.

void main() {
  Place();
  vGlowFalloff = 14.0 / (_AtmosphereThickness + 0.6);
  vec4 tint = Premultiplied(uTint);
  vFinish = vec4(_Brightness * _Tint.rgb * 2.0 * tint.rgb, tint.a);
}

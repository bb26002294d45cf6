// Ripples laid over the sky's mirror image: their slopes let more or less of it through.
uniform vec4 _WaveOffset;
uniform vec4 _WaveScale4;
uniform vec4 _SkyTint;
uniform float _Multiply;  // 1 is black.

const vec3 kDeep = vec3(0.008, 0.018, 0.04);

vec4 Wave(vec4 x) {
  vec4 ramp = abs(fract(x) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
  vec2 at = vWorld.xz;
  vec4 along = at.x * vec4(0.5, -0.7, 0.9, -0.35) + at.y * vec4(0.87, 0.71, 0.44, 0.94);
  vec4 phase = along * _WaveScale4 + _WaveOffset;
  // Each wave is bent by the others, or they would make a lattice.
  float slope = dot(Wave(phase + 0.16 * Wave(phase.wzxy)), vec4(0.3, 0.3, 0.2, 0.2));

  float near = 1.0 / (1.0 + dot(at, at) / 500.0);
  float opacity = 0.22 + near * (0.33 - 0.2 * slope);
  vec3 color = kDeep + _SkyTint.rgb * near * 0.16 * (1.0 + slope);
  fragment = Finish(vec4(color * (1.0 - _Multiply), 1) * opacity);
}

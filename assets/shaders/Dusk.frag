// The home menu's sky: a gradient, the sun's glow, stars and two ranges of hills. Below the horizon
// it mirrors itself, which gives the water its reflection for nothing.
// Dusk.vert prepares the tint, the brightness and how high the glow reaches.
uniform vec4 _SkyTint;
uniform vec4 _SunDirection;
flat in float vGlowFalloff;
flat in vec4 vFinish;

const vec3 kZenith = vec3(0.016, 0.024, 0.06);
const vec3 kHaze = vec3(0.27, 0.22, 0.33);
const vec3 kGlow = vec3(0.95, 0.48, 0.24);
const vec3 kLand = vec3(0.03, 0.04, 0.075);

float Hash(vec3 cell) {
  cell = fract(cell * 0.1031);
  cell += dot(cell, cell.zyx + 31.32);
  return fract((cell.x + cell.y) * cell.z);
}

float Stars(vec3 view) {
  vec3 point = view * 90.0;
  float rarity = max(Hash(floor(point)) - 0.975, 0.0) * 40.0;
  return rarity * max(1.0 - 3.2 * length(fract(point) - 0.5), 0.0);
}

// A rounded zigzag from -1 to 1; much cheaper than a sine on a software renderer.
vec4 Wave(vec4 x) {
  vec4 ramp = abs(fract(x) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec3 WithHills(vec3 sky, vec3 view, float height) {
  vec4 wave = Wave(view.x * vec4(0.9, 2.3, -1.4, 5.1) + view.z * vec4(0.7, -1.9, 1.1, 4.3));
  vec2 ridge = vec2(0.045, 0.016) + vec2(dot(wave, vec4(0.022, 0.012, 0, 0.004)),
                                         dot(wave, vec4(0, -0.007, 0.02, -0.003)));
  vec2 land = clamp((ridge - height) * 400.0, 0.0, 1.0);
  return mix(sky, kLand, max(land.x * 0.5, land.y * 0.85));
}

void main() {
  vec3 view = ViewDirection();
  float height = abs(view.y);
  float low = 1.0 / (1.0 + height * vGlowFalloff);
  float toSun = dot(vec3(view.x, height, view.z), _SunDirection.xyz);
  float side = toSun * 0.5 + 0.5;
  side *= side * side;

  vec3 color = mix(kZenith, _SkyTint.rgb, (1.0 - height) * (1.0 - height));
  color = mix(color, mix(kHaze, kGlow, side), low * low * (0.75 + 0.25 * side));
  color += kGlow * 0.0016 / (1.004 - toSun);
  color += vec3(1.0, 0.8, 0.55) * smoothstep(0.99955, 0.9997, toSun) * step(0.0, view.y);
  if (view.y > 0.2) color += Stars(view) * (view.y - 0.2);
  if (height < 0.09) color = WithHills(color, view, height);

  // A little noise hides the bands of so dark a gradient.
  color += (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;
  fragment = vec4(color, 1) * vFinish;
}

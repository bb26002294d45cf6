// One wing of a butterfly, hinged at the left edge: two lobes that glow faintly in the dusk.
uniform vec4 _Color;

void main() {
  float lobes = min(length((vUv - vec2(0.48, 0.68)) / vec2(0.5, 0.3)),
                    length((vUv - vec2(0.34, 0.28)) / vec2(0.36, 0.26)));
  float covered = clamp((1.0 - lobes) / fwidth(lobes), 0.0, 1.0);
  fragment = Finish(Premultiplied(_Color) * covered * (0.55 + 0.45 * vUv.x));
}

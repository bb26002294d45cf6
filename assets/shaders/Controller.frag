// A matt surface under light from above.
uniform vec4 _Color;

void main() {
  float light = 0.7 + 0.3 * normalize(vNormal).y;
  fragment = Finish(Premultiplied(vec4(_Color.rgb * light, _Color.a)));
}

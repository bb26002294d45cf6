// The white icon of a ring button, on a mesh.
uniform sampler2D _MainTex;
uniform vec4 _Tint;

void main() {
  fragment = Finish(Premultiplied(_Tint) * texture(_MainTex, vec2(vUv.x, 1.0 - vUv.y), -0.6).a);
}

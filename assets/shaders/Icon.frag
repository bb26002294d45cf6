// A white icon on a mesh.
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
  fragment = Finish(texture(_MainTex, vec2(vUv.x, 1.0 - vUv.y), -0.6) * Premultiplied(_Color));
}

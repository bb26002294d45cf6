uniform vec4 uRect;
out vec2 vLocal;
out vec3 vWorld;

void Place() {
  vLocal = mix(uRect.xy, uRect.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
  vWorld = (uLocalToWorld * vec4(vLocal, 0, 1)).xyz;
  gl_Position = uWorldToScreen * vec4(vWorld, 1);
}

#ifndef OWN_VERTEX_STAGE
void main() { Place(); }
#endif

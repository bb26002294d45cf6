uniform mat4 uScreenToDirection;
out vec3 vDirection;

void Place() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  vDirection = mat3(uScreenToDirection) * vec3(corner, 1);
  gl_Position = vec4(corner, 0, 1);
}

#ifndef OWN_VERTEX_STAGE
void main() { Place(); }
#endif

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;

void Place() {
  vWorld = (uLocalToWorld * vec4(aPosition, 1)).xyz;
  vNormal = mat3(uLocalToWorld) * aNormal;
  vUv = aUv;
  gl_Position = uWorldToScreen * vec4(vWorld, 1);
}

#ifndef OWN_VERTEX_STAGE
void main() { Place(); }
#endif

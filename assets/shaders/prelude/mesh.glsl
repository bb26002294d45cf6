in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragment;

vec4 Finish(vec4 color) { return color * Premultiplied(uTint); }

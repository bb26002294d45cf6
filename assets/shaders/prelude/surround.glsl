in vec3 vDirection;
out vec4 fragment;

vec3 ViewDirection() { return normalize(vDirection); }
vec4 Finish(vec4 color) { return color * Premultiplied(uTint); }

#version 330 core
uniform float uTime;
uniform float uEye;  // 0 for the left eye, 1 for the right.
uniform vec3 uEyePosition;
uniform vec4 uTint;
uniform mat4 uLocalToWorld;
uniform mat4 uWorldToScreen;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

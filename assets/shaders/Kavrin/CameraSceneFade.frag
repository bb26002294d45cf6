// The blind in front of the camera: one colour, whose alpha is the opacity of the fade.
uniform vec4 _Color;

void main() { fragment = Premultiplied(_Color); }

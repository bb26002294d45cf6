uniform vec4 _Color;

void main() { fragment = Finish(Premultiplied(_Color)); }

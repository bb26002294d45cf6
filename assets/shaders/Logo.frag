uniform float _Multiply;

void main() { fragment = Finish(Picture() * _Multiply); }

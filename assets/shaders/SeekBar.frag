// A bar on a mesh, in one colour as far as the film has played and in another beyond.
uniform float _PlayProgress;
uniform vec4 _Played;
uniform vec4 _Remaining;

void main() { fragment = Finish(Premultiplied(vUv.x < _PlayProgress ? _Played : _Remaining)); }

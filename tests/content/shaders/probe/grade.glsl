// Looks each pixel of a camera's picture up in a table.
#include "common/surface"

#ifdef VERTEX
void main() {
    PassUv();
    gl_Position = vec4(aPosition, 1.0);
}
#else
uniform sampler3D _Table;

void main() {
    oColor = texture(_Table, Texel().rgb);
}
#endif

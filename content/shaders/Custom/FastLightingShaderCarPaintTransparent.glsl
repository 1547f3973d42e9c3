// A ghost car, through which the road is seen.
#include "common/paint"
#pragma default GhostAlpha 0.5

#ifdef FRAGMENT
uniform float GhostAlpha;

void main() {
    oColor = vec4(Painted(), GhostAlpha);
}
#endif

// A car's body and wheels.
#include "common/paint"

#ifdef FRAGMENT
void main() {
    oColor = vec4(Painted(), 1.0);
}
#endif

// Writes depth alone, for the sun's shadow map.
#include "common/view"

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * WorldPosition();
}
#else
void main() {}
#endif

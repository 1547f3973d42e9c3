// Writes depth alone, for the sun's shadow map. Casters that share a mesh come in one call, each with its own place.
#include "common/view"

#ifdef VERTEX
uniform mat4 uCopiesToWorld[16];

void main() {
    gl_Position = uWorldToClip * (uCopiesToWorld[gl_InstanceID] * vec4(aPosition, 1.0));
}
#else
void main() {}
#endif

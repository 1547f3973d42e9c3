// A car's body and wheels. MIRRORED draws its reflection below a glossy floor, which fades the deeper it lies, so
// that only what is near the floor shows in it.
#include "common/paint"
#pragma keywords MIRRORED

#ifdef FRAGMENT
#ifdef MIRRORED
uniform vec4 _Floor;  // the floor's height, and the depth below it where the reflection is gone, in metres
#endif

void main() {
#ifdef MIRRORED
    float depth = _Floor.x - (uCameraPosition.y - vToEye.y);
    // Faded to nothing rather than to black, so that what lies behind the picture shows through the floor.
    oColor = vec4(Painted(), 1.0) * (1.0 - smoothstep(0.0, _Floor.y, depth));
#else
    oColor = vec4(Painted(), 1.0);
#endif
}
#endif

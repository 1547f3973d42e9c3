// Linear fog: call PassFog in the vertex stage and Fogged in the fragment stage.
#include "common/view"
#pragma keywords FOG_LINEAR

uniform vec3 uFogColor;
uniform vec2 uFogRange;  // the start, and 1 / the length

#ifdef FOG_LINEAR
VARYING float vFog;
#endif

#ifdef VERTEX
void PassFog(vec3 world) {
#ifdef FOG_LINEAR
    // Clamped only for each pixel, or a long triangle would be fogged from its near end on.
    vFog = (dot(world - uCameraPosition, uCameraForward) - uFogRange.x) * uFogRange.y;
#endif
}
#else
float FogAmount() {
#ifdef FOG_LINEAR
    return clamp(vFog, 0.0, 1.0);
#else
    return 0.0;
#endif
}

vec3 Fogged(vec3 color) {
    return mix(color, uFogColor, FogAmount());
}
#endif

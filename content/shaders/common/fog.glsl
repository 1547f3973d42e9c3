// Fog by distance, and mist in low places: call PassFog in the vertex stage and Fogged in the fragment stage.
#include "common/view"
#pragma keywords FOG_LINEAR

uniform vec3 uFogColor;
uniform vec2 uFogRange;         // the start, and 1 / the length
uniform vec4 _HeightFogParams;  // the mist's strength, its top, how far cloud shadows thin it, and 1 / its depth

#ifdef FOG_LINEAR
VARYING vec2 vFog;
#endif

#ifdef VERTEX
// `sunshine` is 1 in the open and 0 under a cloud.
void PassFog(vec3 world, float sunshine) {
#ifdef FOG_LINEAR
    // Clamped only for each pixel, or a long triangle would be fogged from its near end on.
    vFog.x = (dot(world - uCameraPosition, uCameraForward) - uFogRange.x) * uFogRange.y;
    vFog.y = (_HeightFogParams.y - world.y) * _HeightFogParams.w * mix(1.0, sunshine, _HeightFogParams.z);
#endif
}

void PassFog(vec3 world) {
    PassFog(world, 1.0);
}
#else
float FogAmount() {
#ifdef FOG_LINEAR
    return clamp(max(vFog.x, min(vFog.y, 1.0) * _HeightFogParams.x), 0.0, 1.0);
#else
    return 0.0;
#endif
}

vec3 Fogged(vec3 color) {
    return mix(color, uFogColor, FogAmount());
}
#endif

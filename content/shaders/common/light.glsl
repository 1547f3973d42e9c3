// The sun, its shadows and the ambient light. Call PassShadow in the vertex stage and Sunshine in the fragment stage.
#include "common/view"
#pragma keywords SUN_SHADOWS
#pragma default _LightProbeOverflow 1

uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec4 uAmbient[9];
uniform float _LightProbeOverflow;  // a factor on the ambient light
uniform float _MainLightOverflow;   // how far sunlight wraps round to the shaded side

vec3 AmbientOn(vec3 n) {
    vec4 light = uAmbient[0] + uAmbient[1] * n.x + uAmbient[2] * n.y + uAmbient[3] * n.z
        + uAmbient[4] * n.x * n.y + uAmbient[5] * n.y * n.z + uAmbient[6] * n.z * n.x
        + uAmbient[7] * (3.0 * n.z * n.z - 1.0) + uAmbient[8] * (n.x * n.x - n.y * n.y);
    return max(light.rgb, 0.0) * _LightProbeOverflow;
}

vec3 SunOn(vec3 normal) {
    return uSunColor * max(dot(normal, uTowardsSun) + _MainLightOverflow, 0.0) / (1.0 + _MainLightOverflow);
}

#ifdef SUN_SHADOWS
uniform mat4 uWorldToShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowLift;  // scene units by which a surface is lifted clear of its own shadow
uniform vec2 uShadowFade;   // the distance at which shadows end, and 1 / the length of their fading
VARYING vec4 vShadow;       // the place in the map, and what is left of the shadow there
#endif

#ifdef VERTEX
void PassShadow(vec3 world, vec3 normal) {
#ifdef SUN_SHADOWS
    vShadow.xyz = (uWorldToShadow * vec4(world + normal * uShadowLift, 1.0)).xyz;
    vShadow.w = (uShadowFade.x - dot(world - uCameraPosition, uCameraForward)) * uShadowFade.y;
#endif
}
#else
// 1 in the open, 0 in full shadow.
float Sunshine() {
#ifdef SUN_SHADOWS
    // One filtered read blends the four nearest texels of the map. A second, half a texel aside, softens the edges
    // too little to be seen, and a software renderer spends a sixth of a race's pixel work on these reads.
    float lit = texture(uShadowMap, vShadow.xyz);
    return mix(1.0, lit, clamp(vShadow.w, 0.0, uShadowStrength));
#else
    return 1.0;
#endif
}
#endif

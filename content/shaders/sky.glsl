// A gradient from the horizon to the zenith, with a glow round the sun. In fog the horizon takes the fog's colour,
// so that the ground ends without a seam.
#include "common/view"
#pragma keywords FOG_LINEAR
#pragma default _Zenith 0.2 0.45 0.85
#pragma default _Horizon 0.75 0.86 0.95
#pragma default _Glow 0.6

uniform vec3 _Zenith;
uniform vec3 _Horizon;
uniform float _Glow;
uniform vec3 uFogColor;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vec4 near = uClipToWorld * vec4(aPosition.xy, -1.0, 1.0);
    vec4 far = uClipToWorld * vec4(aPosition.xy, 1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(aPosition, 1.0);
}
#else
void main() {
#ifdef FOG_LINEAR
    vec3 horizon = uFogColor;
#else
    vec3 horizon = _Horizon;
#endif
    vec3 direction = normalize(vDirection);
    float haze = 1.0 - max(direction.y, 0.0);
    haze *= haze;
    haze *= haze;

    float glow = 0.01 / (1.01 - dot(direction, uTowardsSun));
    oColor = vec4(mix(_Zenith + uSunColor * (glow * _Glow), horizon, haze), 1.0);
}
#endif

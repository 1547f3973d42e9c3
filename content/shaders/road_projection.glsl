// What a car leaves on the road below it, drawn on a flat mesh: the dark between its wheels, or its blurred reflection.
#include "common/fog"
#include "common/surface"
#pragma keywords _MODE_BLEND _MODE_REFLECT
#pragma default _AdditiveColor 1 1 1 1

uniform vec4 _Params;  // the reflection's tint and strength
uniform vec3 _AdditiveColor;
uniform vec3 _BBoxMin, _BBoxMax, _BBoxPos, _BBoxSize;

VARYING vec2 vPlace;  // from -1 to 1 across what is drawn

#ifdef VERTEX
void main() {
    vPlace = aUv * 2.0 - 1.0;
#ifdef _MODE_REFLECT
    // The mirror image of the box's middle is seen on the road a little nearer to the camera.
    vec4 world = uObjectToWorld * vec4(mix(_BBoxMin, _BBoxMax, aUv.xyy * 1.5 - 0.25) * vec3(1.0, 0.0, 1.0), 1.0);
    vec3 toEye = uCameraPosition - world.xyz;
    world.xz += toEye.xz * min(_BBoxPos.y / max(toEye.y, 0.01), _BBoxSize.z / length(toEye));
#else
    vec4 world = WorldPosition();
#endif
    PassFog(world.xyz);
    gl_Position = uWorldToClip * world;
}
#else
void main() {
    vec2 square = vPlace * vPlace;
    float cover = smoothstep(0.0, 0.85, 1.0 - length(square)) * (1.0 - FogAmount());
#ifdef _MODE_REFLECT
    oColor = vec4(_Params.rgb * _AdditiveColor, _Params.a * cover);
#else
    oColor = vec4(_Color.rgb, _Color.a * cover);
#endif
}
#endif

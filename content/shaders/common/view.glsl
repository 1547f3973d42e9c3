// What the engine gives to every shader.

uniform mat4 uObjectToWorld;
uniform mat4 uWorldToClip;
uniform mat4 uClipToWorld;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uTime;  // seconds of game time

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aTangent;

vec4 WorldPosition() {
    return uObjectToWorld * vec4(aPosition, 1.0);
}

// The cofactors keep a normal upright on its face under an uneven scale.
vec3 WorldNormal() {
    mat3 axes = mat3(uObjectToWorld);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    return normalize(cofactors * aNormal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}
#else
out vec4 oColor;
#endif

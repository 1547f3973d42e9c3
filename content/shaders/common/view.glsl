// What the engine gives to every shader.

uniform mat4 uObjectToWorld;
uniform mat3 uNormalToWorld;  // the same for directions that stand square on a surface, set along with it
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

vec3 WorldNormal() {
    return normalize(uNormalToWorld * aNormal);
}
#else
out vec4 oColor;
#endif

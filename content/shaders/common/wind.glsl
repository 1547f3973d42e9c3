// Sways what grows. The first of a vertex's second texture coordinates says how freely it moves. For the vertex stage.
#ifdef VERTEX
uniform vec3 _WindDirection;
uniform vec4 _WindSettings;  // metres of sway, sways in a cycle, radians of lag a metre, and the cycle's phase

vec3 Sway(vec3 world) {
    float gust = sin(_WindSettings.w * _WindSettings.y - dot(world, _WindDirection) * _WindSettings.z);
    return _WindDirection * (gust * _WindSettings.x * aUv2.x);
}
#endif

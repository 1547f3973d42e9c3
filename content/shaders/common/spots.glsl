// The head lights of the two cars, at night: call PassSpots in the vertex stage and SpotLight in the fragment stage.
// A beam is far smaller than a face of the road, so it is worked out for each pixel.
#pragma keywords CARSPOTLIGHTS
#pragma default _SpotLightSpread1 100
#pragma default _SpotLightSpread2 100

#ifdef CARSPOTLIGHTS
// The place in the beam, scaled so that it ends at z = 1 and its rim lies at |xy| = z; and its strength on this face.
VARYING vec4 vSpot1;
VARYING vec4 vSpot2;
#endif

#ifdef VERTEX
// A config is the root of the cone's angle, the intensity, the range (for the second, 1 / the range) and 1 / the root.
// The spread is 1 / the tangent of half the cone's angle, which is the same for every vertex.
uniform mat4 _SpotLightMatrix1, _SpotLightMatrix2;
uniform vec4 _SpotLightConfig1, _SpotLightConfig2;
uniform float _SpotLightSpread1, _SpotLightSpread2;
uniform vec3 _SpotLightPosition1, _SpotLightPosition2;
uniform vec3 _SpotLightDirection1, _SpotLightDirection2;

vec4 PlaceInBeam(vec3 world, vec3 normal, mat4 toLamp, vec3 lamp, vec3 direction, vec4 config, float spread,
                 float perRange) {
    vec2 across = (toLamp * vec4(world, 1.0)).xy * spread;
    // The road is met at a glancing angle, and must be bright all the same.
    float facing = clamp(0.9 - dot(normal, direction), 0.0, 1.0);
    return vec4(vec3(across, dot(world - lamp, direction)) * perRange, facing * config.y);
}

void PassSpots(vec3 world, vec3 normal) {
#ifdef CARSPOTLIGHTS
    vSpot1 = PlaceInBeam(world, normal, _SpotLightMatrix1, _SpotLightPosition1, _SpotLightDirection1,
                         _SpotLightConfig1, _SpotLightSpread1, 1.0 / max(_SpotLightConfig1.z, 0.01));
    vSpot2 = PlaceInBeam(world, normal, _SpotLightMatrix2, _SpotLightPosition2, _SpotLightDirection2,
                         _SpotLightConfig2, _SpotLightSpread2, _SpotLightConfig2.z);
#endif
}
#else
uniform vec3 _SpotLightColor1, _SpotLightColor2;

float Beam(vec4 spot) {
    float inside = max(1.0 - dot(spot.xy, spot.xy) / max(spot.z * abs(spot.z), 1e-8), 0.0);
    float reach = clamp(min(1.0 - spot.z, spot.z * 20.0), 0.0, 1.0);
    return inside * inside * reach * reach * spot.w;
}

vec3 SpotLight() {
#ifdef CARSPOTLIGHTS
    return _SpotLightColor1 * Beam(vSpot1) + _SpotLightColor2 * Beam(vSpot2);
#else
    return vec3(0.0);
#endif
}
#endif

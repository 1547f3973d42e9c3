// Light that the ground throws back up, and the shadows of clouds on it. For the vertex stage.
#ifdef VERTEX
const ivec2 kGroundCells = ivec2(12, 18);
const float kGroundFadePerMetre = 0.1;

// The ground's colour at each point of the grid, with the sunshine there as the alpha, in the four bytes of a word (red
// lowest). Each cell holds its own point's and those of the next along, the next row's and the next along from that:
// one read a vertex, at a place that differs from vertex to vertex, where four cost a software renderer a twentieth
// of a race's frame.
layout(std140) uniform _GroundBounceLight {
    uvec4 uGround[kGroundCells.x * kGroundCells.y];
};
uniform vec4 _GroundBounceLightParams;   // the grid's least x and z, and 1 / its size
uniform vec4 _GroundBounceLightParams2;  // the wrap, the ground's height, the rate of fading, and the factor on the
                                         // ground's colours / (1 + the wrap)
uniform float _GBLMaskParams;            // the share of the sunlight that a cloud takes away

// The ground's colour below a point, with the sunshine there as the alpha.
//
// The corners are blended across in whole numbers, two bytes at once in the halves of a word (red and blue in one,
// green and the alpha in another), by 256ths: a byte's own steps. The two rows that gives are blended along as floats.
// A software renderer takes far fewer steps for that than for unpacking each corner into floats.
vec4 GroundAt(vec3 world) {
    vec2 place = (world.xz - _GroundBounceLightParams.xy) * _GroundBounceLightParams.zw * vec2(kGroundCells);
    place = clamp(place, vec2(0.0), vec2(kGroundCells) - 1.001);
    uvec4 corners = uGround[int(place.x) + kGroundCells.x * int(place.y)];
    vec2 share = fract(place);

    uint across = uint(share.x * 256.0);
    uvec4 redBlue = corners & 0x00FF00FFu;
    uvec4 greenAlpha = (corners >> 8u) & 0x00FF00FFu;
    // Red and blue of this row and the next, then green and the alpha: each byte now 256 times over.
    uvec4 rows = uvec4(redBlue.xz, greenAlpha.xz) * (256u - across) + uvec4(redBlue.yw, greenAlpha.yw) * across;
    uvec4 low = rows & 0xFFFFu;
    uvec4 high = rows >> 16u;
    return mix(vec4(low.x, low.z, high.x, high.z), vec4(low.y, low.w, high.y, high.w), share.y) / (255.0 * 256.0);
}

vec3 BounceOn(vec3 world, vec3 normal, vec4 ground) {
    float facing = max(_GroundBounceLightParams2.x - normal.y, 0.0) * _GroundBounceLightParams2.w;
    float height = max(world.y - _GroundBounceLightParams2.y, 0.0);
    return ground.rgb * facing / (1.0 + height * _GroundBounceLightParams2.z * kGroundFadePerMetre);
}

float ThroughClouds(vec4 ground) {
    return mix(1.0, ground.a, _GBLMaskParams);
}
#endif

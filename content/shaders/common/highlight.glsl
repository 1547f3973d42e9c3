// The looks of a UIHighlightable. The second texture coordinate is the place in the highlighted area, whose longer side
// is 1 and whose pivot is 0.
#include "common/view"
#pragma keywords ACTIONHL CURRENCYHL ALPHAPULSING

VARYING vec2 vHighlightPlace;

#ifdef VERTEX
void PassHighlightPlace() {
    vHighlightPlace = aUv2;
}
#else
uniform vec4 _HLTint;

// A slanted band of light that crosses the area once in each period.
float Sweep(float periodSeconds, float width) {
    float middle = mix(-1.2, 1.8, fract(uTime / periodSeconds));
    return 1.0 - smoothstep(0.0, width, abs(vHighlightPlace.x - 0.4 * vHighlightPlace.y - middle));
}

vec4 Highlighted(vec4 color) {
#if defined(ACTIONHL)
    color.rgb = mix(color.rgb, vec3(1.0), 0.6 * Sweep(2.0, 0.14));
#elif defined(CURRENCYHL)
    color.rgb = mix(color.rgb, _HLTint.rgb, 0.8 * _HLTint.a * Sweep(1.6, 0.3));
#elif defined(ALPHAPULSING)
    color.a *= 0.65 + 0.35 * sin(uTime * 5.0);
#endif
    return color;
}
#endif

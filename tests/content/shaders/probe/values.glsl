// Shows a number in red, the last cell of a long array in green, and a keyword in blue.
#include "common/view"
#pragma keywords BLUE
#pragma default _Red 0.25

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * WorldPosition();
}
#else
uniform float _Red;
layout(std140) uniform _Grid { vec4 cells[216]; };

void main() {
    oColor = vec4(_Red, cells[215].y, 0.0, 1.0);
#ifdef BLUE
    oColor.b = 1.0;
#endif
}
#endif

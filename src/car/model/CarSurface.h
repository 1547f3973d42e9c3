#pragma once

#include "car/model/CarLook.h"
#include "car/model/Facets.h"

namespace vt {

/// Whether a livery decides the colour of this finish.
bool TakesLivery(Finish finish);
bool Glows(Finish finish);

Color ColorOf(const CarLook& look, Finish finish);

/// What is left of the colour at a point: paint darkens towards the road, and glass towards its foot.
float ShadeAt(const CarLook& look, Finish finish, Vec3 point);

/// Where a point of a face lies on the livery. The paint is unfolded like a box seen from above, with the nose at the
/// bottom of the texture; every other finish lies on a colour patch.
Vec2 LiveryUvAt(const CarLook& look, const Facet& facet, Vec3 point);

}  // namespace vt

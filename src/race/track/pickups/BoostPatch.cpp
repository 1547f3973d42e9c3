/*
 * Looks for a car among the parents of each overlapping collider; whatever belongs to no car is
 * ignored.
 */
#include "race/track/pickups/BoostPatch.h"

#include "car/Car.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"

namespace vt {

VT_CLASS(BoostPatch, MPBehaviour, multiton);

void BoostPatch::OnOverlapStep(Collider& other) {
    if (const Ref<Car> car = other.GetNode().GetInParents<Car>()) {
        car->BoostContinuos();
    }
}

}  // namespace vt

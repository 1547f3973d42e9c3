/*
 * Turns the map of layer names, once loaded, into an array of masks that LayersMeet can index by
 * layer number.
 */
#include "platform/physics/PhysicsSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PhysicsSettings, Asset, gravity, passThrough, groundAreas);

void PhysicsSettings::OnLoaded() {
    passed.fill({0});
    for (const auto& [layer, others] : passThrough) {
        passed.at(Layers::Named(layer)) = others;
    }
}

}  // namespace vt

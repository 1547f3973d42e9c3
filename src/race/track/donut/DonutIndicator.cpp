/*
 * Lights a marker when the player's car enters its trigger and gives it the stage's full time
 * again, so another pass renews it; the stage counts that time down and darkens it.
 */
#include "race/track/donut/DonutIndicator.h"

#include "car/Car.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/render/scene/MeshRenderer.h"
#include "race/track/donut/DonutStage.h"

namespace vt {

VT_CLASS(DonutIndicator, Component, Stage, Renderer);

void DonutIndicator::OnWake() {
    Stage->Indicators.emplace_back(this);
}

void DonutIndicator::OnOverlapBegin(Collider& other) {
    const Ref<Car> car = other.GetNode().GetInParents<Car>();
    // While the stage blinks for a reward, its routine alone decides what is lit.
    if (car && car->IsPlayer() && !Stage->Rewarding) {
        Activated = Stage->ActivatedTime;
        ShowLit(true);
    }
}

void DonutIndicator::ShowLit(bool lit) const {
    Renderer->materials = {lit ? Stage->ActivatedMaterial : Stage->DeactivatedMaterial};
}

}  // namespace vt

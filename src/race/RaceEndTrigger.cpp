#include "race/RaceEndTrigger.h"

#include "car/Car.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RaceEndTrigger, Component, FinishLineAnim, AnimWinGroup, EndLine, LoopHiddenObjects, LoopCounter, LoopCount);

void RaceEndTrigger::OnOverlapBegin(Collider& other) {
    Finished(other.GetNode().GetInParents<Car>());
}

}  // namespace vt

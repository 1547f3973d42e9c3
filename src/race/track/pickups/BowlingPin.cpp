/*
 * Counts a pin once and credits the current player's car, whatever knocked it over.
 */
#include "race/track/pickups/BowlingPin.h"

#include <utility>

#include "car/Car.h"
#include "platform/audio/Audio.h"
#include "platform/core/reflect/Describe.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "race/ZoneRace.h"

namespace vt {

VT_CLASS(BowlingPin, Component);

void BowlingPin::OnCollisionBegin(const Collision& collision) {
    // The ground is tested first, or a pin that merely stands on the road would use up its one
    // hit.
    if (collision.other.GetNode().Layer() == Layers::Named("Ground") || !std::exchange(active, false)) {
        return;
    }

    if (const Ref<Car> car = ZoneRace::CurrentPlayerCar()) {
        Audio::Play("Pin", {.position = GetNode().Position()});
        car->SetIndividualChallengeScore(car->IndividualChallengeScore() + 1);
    }
}

}  // namespace vt

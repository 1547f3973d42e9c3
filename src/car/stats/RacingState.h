#pragma once

#include <algorithm>
#include <limits>

namespace vt {

/// All that the racing conditions ask of a car, at one moment. Times are seconds on the game clock.
/// Whatever takes a pointer to one takes null for a car that is only being shown, as in the garage.
struct RacingState {
    static constexpr float kLongAgo = -1000;
    static constexpr float kNeverHit = std::numeric_limits<float>::lowest();

    float Now = 0;
    float TimeFromStart = 0;  ///< 0 before the start

    float LastTimeDriftState = kLongAgo;
    float LastTimeDragState = kLongAgo;
    float LastTimeTerrainState = kLongAgo;
    float LastTimeStartState = kLongAgo;
    float LastTimeCloseToWallEffect = kLongAgo;
    float LastHitTime = kNeverHit;

    float LastTimeAnyState() const {
        return std::max({LastTimeDriftState, LastTimeDragState, LastTimeTerrainState, LastTimeStartState});
    }
};

}  // namespace vt

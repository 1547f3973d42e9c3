#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// After a stall the game slows down instead of owing more physics steps than it can ever catch up with.
constexpr float kLongestFrameSeconds = 1.0f / 3;
constexpr float kNewestFrameShare = 0.2f;

/// The first frame that moves is taken whole.
void Smooth(float& smoothed, float delta) {
    if (delta > 0) {
        smoothed = smoothed > 0 ? std::lerp(smoothed, delta, kNewestFrameShare) : delta;
    }
}

}  // namespace

Time::State Time::state;

void Time::SetScale(float scale) {
    state.scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds) {
    ++state.frame;
    state.realDelta = realSeconds;
    state.real += realSeconds;
    state.delta = std::min(realSeconds, kLongestFrameSeconds) * state.scale;
    state.game += state.delta;
    Smooth(state.smoothDelta, state.delta);
    Smooth(state.smoothRealDelta, state.realDelta);
}

bool Time::BeginPhysicsStep() {
    state.inPhysicsStep = state.physics + state.physicsStep <= state.game;
    if (state.inPhysicsStep) {
        state.physics += state.physicsStep;
    }
    return state.inPhysicsStep;
}

}  // namespace vt

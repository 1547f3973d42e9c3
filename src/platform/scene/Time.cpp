#include "platform/scene/Time.h"

#include <algorithm>

namespace vt {
namespace {

// After a stall the game slows down instead of owing more physics steps than it can ever catch up with.
constexpr float kLongestFrameSeconds = 1.0f / 3;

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
}

bool Time::BeginPhysicsStep() {
    state.inPhysicsStep = state.physics + state.physicsStep <= state.game;
    if (state.inPhysicsStep) {
        state.physics += state.physicsStep;
    }
    return state.inPhysicsStep;
}

}  // namespace vt

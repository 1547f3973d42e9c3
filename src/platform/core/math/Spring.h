#pragma once

#include <algorithm>

namespace vt {

/// One time step of a critically damped spring: what Damp has in common for numbers and for vectors.
class SpringStep {
public:
    SpringStep(float smoothSeconds, float stepSeconds)
        : smoothSeconds(std::max(kShortestSmoothSeconds, smoothSeconds)), stepSeconds(stepSeconds) {}

    /// The longest stretch that keeps the spring at or below `maxSpeed`.
    float MaxStretch(float maxSpeed) const { return maxSpeed * smoothSeconds; }

    /// Advances `velocity`, and returns what is left of `stretch` after the step.
    template <typename Value>
    Value Relax(Value stretch, Value& velocity) const {
        const float frequency = 2 / smoothSeconds;
        const float decay = Decay(frequency * stepSeconds);
        const Value drift = (velocity + frequency * stretch) * stepSeconds;
        velocity = (velocity - frequency * drift) * decay;
        return (stretch + drift) * decay;
    }

private:
    static constexpr float kShortestSmoothSeconds = 0.0001f;

    /// Close to exp(-x), and the same on every machine.
    static float Decay(float x) { return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); }

    float smoothSeconds;
    float stepSeconds;
};

}  // namespace vt

#pragma once

#include <optional>
#include <vector>

namespace vt {

/// What a curve does beyond its first or last key.
enum class WrapMode { Clamp, Loop, PingPong };

/// A tuned function of one number: cubic pieces through keys. Two keys at one time make a jump.
struct Curve {
    /// Tangents are slopes, in value per unit of time. An unset one points straight at that neighbour, so keys without
    /// tangents are joined by lines.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> inTangent;
        std::optional<float> outTangent;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< in order of time
    WrapMode before = WrapMode::Clamp;
    WrapMode after = WrapMode::Clamp;

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    /// The time of the last key; 0 when there are no keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;
};

}  // namespace vt

#pragma once

#include <vector>

#include "platform/core/math/Color.h"

namespace vt {

/// Colours blended evenly between keys, usually over times from 0 to 1. The first and last colours go on for ever.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< in order of time

    /// White, which tints nothing, when there are no keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace vt

#pragma once

#include <algorithm>
#include <vector>

namespace vt {

/// The two keys on either side of a time, and how far that time is from one to the other.
template <typename Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float fraction;
};

/// Needs at least one key. Outside the keys, both ends of the span are the nearest key.
template <typename Key>
KeySpan<Key> SpanAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return {keys.front(), keys.front(), 0};
    }
    if (next == keys.end()) {
        return {keys.back(), keys.back(), 0};
    }
    const Key& previous = *(next - 1);
    return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace vt

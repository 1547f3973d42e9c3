#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/Ref.h"

namespace vt {

class Track;

/// Makes one road of several segments, each of which lists in `SplitsTo` those that may follow it.
/// A chain is a list of indices into `segments`.
struct SegmentChain {
    using Segments = std::span<const Ref<Track>>;

    /// Waypoints of two segments that lie closer, in metres, count as one.
    static constexpr float SegmentNearDistance = 5;

    /// From the global generator: a segment that follows none, by its weight, and then any successor until there is
    /// none.
    static std::vector<int32_t> Draw(Segments segments);
    /// As much of `planned` as it takes to reach a segment without successors. Throws when it falls short.
    static std::vector<int32_t> Follow(Segments segments, Segments planned);

    /// A new track beside the first segment, with the waypoints and scenery of all. The segments are switched off.
    static Ref<Track> Join(Segments segments, std::span<const int32_t> chain);
};

}  // namespace vt

#pragma once

namespace vt {

/// A point on one of a track's paths.
struct ZPathPoint {
    float t = 0;  ///< from 0 to 1 along the path; not in proportion to the distance
    int idx = 0;  ///< 0 is the main path; negative when there is no point
};

}  // namespace vt

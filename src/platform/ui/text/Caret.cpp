/*
 * Finds the caret nearest to a point.
 */
#include "platform/ui/text/Caret.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vt {

const Caret& NearestCaret(std::span<const Caret> carets, Vec2 point) {
    return *std::ranges::min_element(carets, {}, [point](const Caret& caret) {
        // Pairs compare their first part first, so the horizontal distance decides only between
        // carets whose middles are equally far in height.
        return std::pair(std::abs(caret.bottom.y + caret.height / 2 - point.y), std::abs(caret.bottom.x - point.x));
    });
}

}  // namespace vt

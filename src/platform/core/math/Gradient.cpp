/*
 * Finds the keys around a time and blends their colours, alpha included, by its fraction between
 * them.
 */
#include "platform/core/math/Gradient.h"

#include "platform/core/math/Keyframes.h"

namespace vt {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return kWhite;
    }
    const auto [from, to, fraction] = SpanAt(keys, time);
    return Lerp(from.color, to.color, fraction);
}

}  // namespace vt

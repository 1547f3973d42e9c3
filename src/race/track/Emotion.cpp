/*
 * Lists the values of Emotion for reflection, in the enum's order.
 */
#include "race/track/Emotion.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(Emotion, NONE, DEFAULT, KISS, COOL, HAPPY, DISDAIN, TEARS, ANGRY, SHAME, DESPAIR, BOOST);

}  // namespace vt

/*
 * Describes the badge and its text to reflection, without behaviour of its own.
 */
#include "framework/popups/rows/RankBadge.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RankBadge, MPBehaviour, BadgeText);

}  // namespace vt

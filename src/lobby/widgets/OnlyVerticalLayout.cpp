/*
 * Lets LineLayout arrange the vertical dimension and ignores the call for the horizontal one.
 */
#include "lobby/widgets/OnlyVerticalLayout.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(OnlyVerticalLayout, LineLayout);

void OnlyVerticalLayout::Arrange(std::span<Rect* const> members, Dimension dimension) {
    if (dimension == kVertical) {
        LineLayout::Arrange(members, dimension);
    }
}

}  // namespace vt

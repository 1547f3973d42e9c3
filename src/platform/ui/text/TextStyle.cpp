/*
 * Lists the names of the text style enums for reflection, in the order the header declares them.
 */
#include "platform/ui/text/TextStyle.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(Font, None, Main, Heading, Empty);
VT_ENUM(FontStyle, Normal, Bold, Italic, BoldItalic);
VT_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
VT_ENUM(TextOverflow, Spill, Ellipsis);

}  // namespace vt

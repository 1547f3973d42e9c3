/*
 * Registers the languages for reflection, from the same list that declares the enum.
 */
#include "framework/localization/Lang.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(Lang, VT_TEXT_LANGUAGES);

}  // namespace vt

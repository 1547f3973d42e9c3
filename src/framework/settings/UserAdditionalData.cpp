/*
 * Describes the record's fields to reflection, all except `livery`.
 */
#include "framework/settings/UserAdditionalData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(UserAdditionalData, skin, smoke, emoji, parts, partEMs, upgrade);

}  // namespace vt

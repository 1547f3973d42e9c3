#include "garage/EmojiData.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(EmojiData, EmojiName, Price);

}  // namespace vt

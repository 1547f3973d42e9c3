#pragma once

#include <cstdint>

#include "framework/localization/LocalizationKeys.h"

namespace vt {

/// The languages of the texts. The number is stored in the profile.
enum class Lang : int32_t { VT_TEXT_LANGUAGES };

}  // namespace vt

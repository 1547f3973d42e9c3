#pragma once

#include <cstdint>

namespace vt {

/// The events that keep their progress in the profile's event fields. The names are stored.
enum class EEventType : int32_t { None = -1, BigEvent, SpeedStake };

}  // namespace vt

#pragma once

#include <cstdint>

namespace vt {

/// What the lobby's cloud-save indicator shows.
enum class CloudState : int32_t { Off, Processing, Saved };

}  // namespace vt

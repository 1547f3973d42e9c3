#pragma once

#include <cstdint>

namespace vt {

/// How a message travels to the game servers.
enum class NetworkMode : int32_t { UDP, HTTP };

}  // namespace vt

#pragma once

#include <cstdint>
#include <string>

/// Values that nobody can predict or repeat, from the operating system. Safe on any thread; throws std::system_error
/// when the system has none to give.
namespace vt {

/// A seed that differs from launch to launch.
int32_t EntropySeed();

/// A version 4 UUID, fit to be a secret token: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewUuid();

}  // namespace vt

#pragma once

#include <cstdint>

namespace vt {

/// An unopened chest of an older profile, kept until the compensation has paid for it.
struct Chest {
    int32_t type = 0;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <string>

namespace vt {

/// A livery as the profile keeps it.
struct NewLiverySetup {
    uint32_t ID = 0;
    std::string L;  ///< the text form, or in older profiles the legacy Base64 form
};

}  // namespace vt

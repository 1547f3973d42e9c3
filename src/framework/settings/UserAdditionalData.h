#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vt {

struct LiverySetup;

/// A car's cosmetics and parts, in the form that travels with its recorded runs.
struct UserAdditionalData {
    std::string skin;  ///< for a painted car, the skin under the livery
    std::string smoke;
    std::string emoji;
    std::vector<std::string> parts;  ///< definition ids
    std::string partEMs;             ///< the encoded enhancements of each of `parts`, joined by "-"
    int32_t upgrade = 0;

    // Not stored: the formats that carry a livery put it beside this record.
    std::shared_ptr<LiverySetup> livery;
};

}  // namespace vt

#pragma once

#include <string>

namespace vt {

/// A part of the earlier parts system, kept until the compensation has paid for it.
struct PartInstanceOld {
    std::string DefID;
};

}  // namespace vt

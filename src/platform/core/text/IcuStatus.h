#pragma once

// For this folder's source files only.

#include <stdexcept>
#include <string>

#include <unicode/errorcode.h>

namespace vt {

/// Stands in for the status argument of ICU's calls. `assertSuccess()` throws if one of them has failed.
class IcuStatus : public icu::ErrorCode {
    void handleFailure() const override { throw std::runtime_error(std::string("ICU failed with ") + errorName()); }
};

}  // namespace vt

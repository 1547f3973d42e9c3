#pragma once

#include <string>

namespace vt {

/// Any error that a test logs fails it, unless the test announces it here beforehand.
/// The test then fails unless at least one logged error contains `text`.
void ExpectError(std::string text);

}  // namespace vt

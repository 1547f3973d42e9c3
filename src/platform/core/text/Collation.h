#pragma once

#include <string_view>

namespace vt {

/// Dictionary order, the same on every device: -1 when `left` comes first, 1 when `right` does, otherwise 0.
/// Accents and case only break ties. Digits are compared one by one, so "1.10" comes before "1.9".
int Collate(std::string_view left, std::string_view right);

}  // namespace vt

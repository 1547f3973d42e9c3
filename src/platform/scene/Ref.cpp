/*
 * Builds the error for following an empty handle, telling a destroyed target from one never set.
 */
#include "platform/scene/Ref.h"

#include <stdexcept>

#include <fmt/format.h>

namespace vt {

void AnyRef::ThrowEmpty(const std::type_info& target) const {
    throw std::logic_error(
        fmt::format("This {} {}", reflect::ShortName(target), WasSet() ? "has been destroyed" : "was never set"));
}

}  // namespace vt

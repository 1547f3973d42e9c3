/*
 * Names an HttpResult by its position in a table, whose order must therefore match the
 * enumerators'.
 */
#include "platform/net/HttpMessages.h"

#include <array>

namespace vt {

std::string_view NameOf(HttpResult result) {
    static constexpr std::array kNames{"InProgress",     "Success",  "ErrorStatus", "InvalidCall",
                                       "TransferFailed", "TimedOut", "Cancelled"};
    return kNames.at(static_cast<size_t>(result));
}

}  // namespace vt

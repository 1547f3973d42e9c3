/*
 * Keeps one buffer per thread, which is emptied before a new text only when it holds more than
 * MaxCapacity characters.
 */
#include "framework/utilities/StringBuilderHelper.h"

namespace vt {

std::string& StringBuilderHelper::Get() {
    thread_local std::string builder;
    if (builder.capacity() < DefaultCapacity) {
        builder.reserve(DefaultCapacity);
    }
    return builder;
}

size_t StringBuilderHelper::Reserve() {
    if (Get().size() > MaxCapacity) {
        ForceClear();
    }
    return Get().size();
}

}  // namespace vt

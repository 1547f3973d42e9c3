#include "platform/core/system/Descriptor.h"

#include <unistd.h>

namespace vt {

void Descriptor::Close() {
    if (*this) {
        close(std::exchange(number, kNone));
    }
}

}  // namespace vt

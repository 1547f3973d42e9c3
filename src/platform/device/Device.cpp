#include "platform/device/Device.h"

#include <stdexcept>

namespace vt {

Device& Device::Current() {
    static Device device;
    return device;
}

Phone& Device::GetPhone() {
    if (Current().phone == nullptr) {
        throw std::logic_error("The game has no phone to run on");
    }
    return *Current().phone;
}

}  // namespace vt

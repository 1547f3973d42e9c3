#include "platform/device/Device.h"

namespace vt {

Device& Device::Current() {
    static Device device;
    return device;
}

}  // namespace vt

#include "platform/device/Device.h"

#include <stdexcept>

#include "platform/scene/Engine.h"

namespace vt {

Device& Device::Current() {
    static Device device;
    return device;
}

// What a test or a run of the game said of the phone goes with its engine.
const bool Device::forgotten = Engine::ForgetAtEnd([] { Current() = {}; });

Phone& Device::GetPhone() {
    if (Current().phone == nullptr) {
        throw std::logic_error("The game has no phone to run on");
    }
    return *Current().phone;
}

}  // namespace vt

#pragma once

#include "platform/device/Adverts.h"
#include "platform/device/AndroidImpl.h"
#include "platform/device/AppleSignIn.h"
#include "platform/device/Compliance.h"
#include "platform/device/Device.h"
#include "platform/device/MVImpl.h"
#include "platform/device/Shell.h"
#include "platform/device/Store.h"
#include "platform/device/TapTap.h"

namespace vt {

/// Everything on the phone that lies outside the game; Device::GetPhone finds it.
/// It is called on the main thread and calls back there, never from inside the call that asked.
struct Phone {
    Shell& shell;
    AndroidImpl& native;
    MVImpl& apps;
    TapTap& tapTap;
    Compliance& compliance;
    AppleSignIn& apple;
    Store& store;
    Adverts& adverts;
};

}  // namespace vt

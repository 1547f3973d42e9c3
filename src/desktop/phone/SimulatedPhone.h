#pragma once

#include "desktop/phone/NativeMessages.h"
#include "desktop/phone/PhoneDialogs.h"
#include "desktop/phone/SimulatedAdverts.h"
#include "desktop/phone/SimulatedApps.h"
#include "desktop/phone/SimulatedCompliance.h"
#include "desktop/phone/SimulatedLogins.h"
#include "desktop/phone/SimulatedNativeSide.h"
#include "desktop/phone/SimulatedStore.h"
#include "platform/device/Phone.h"
#include "platform/scene/Engine.h"

namespace vt {

/// Stands in for the phone and the other apps on it. Nothing leaves the process and no money moves: whatever would ask
/// the player or a service becomes a dialog, whose answer says how it ends. It needs no window.
class SimulatedPhone final : public System {
public:
    /// Makes it the Device's phone until the engine ends. Later calls give the same one.
    static SimulatedPhone& Install() { return Engine::Use<SimulatedPhone>(); }

    SimulatedPhone() { Device::Current().phone = &phone; }
    ~SimulatedPhone() override { Device::Current().phone = nullptr; }

    void BeginFrame() override {
        // The app's native side reports once that it is up, as soon as the game is there to hear it.
        if (!hasGreetedGame) {
            hasGreetedGame = SendToGame("InitCallback");
        }
        dialogs.DeliverLateAnswers();
    }

    PhoneDialogs dialogs;
    SimulatedNativeSide native{dialogs};
    SimulatedApps apps{dialogs};
    SimulatedTapTap tapTap{dialogs};
    SimulatedCompliance compliance{dialogs};
    SimulatedAppleSignIn apple{dialogs};
    SimulatedStore store{dialogs};
    SimulatedAdverts adverts{dialogs};

private:
    bool hasGreetedGame = false;
    Phone phone{native, native, apps, tapTap, compliance, apple, store, adverts};
};

}  // namespace vt

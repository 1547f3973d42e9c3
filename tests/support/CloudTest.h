#pragma once

#include <optional>

#include "desktop/phone/SimulatedPhone.h"
#include "localserver/LocalServer.h"
#include "online/CloudKit.h"
#include "tests/support/GameTest.h"

namespace vt {

/// The China edition with CloudKit, a local server behind it and nobody logged in.
class CloudTest : public UnstartedGameTest {
protected:
    CloudTest();

    /// Like RunSeconds, but every call that is out is answered before the next frame.
    void RunOnline(float seconds = 0.25f);

    /// Runs a routine for a moment, and gives what it handed out last.
    template <class T>
    std::optional<T> ResultOf(Routine routine) {
        const Eventual<std::optional<T>> result;
        cloud->StartRoutine(Keep<T>(std::move(routine), result));
        RunOnline();
        return result.Value();
    }

    /// Waits for the phone's dialog, answers it, and lets the game take that in.
    void Answer(std::string_view choice, const std::optional<std::string>& typed = {});

    /// Makes a new profile of this account current, which CloudKit then checks against the cloud's.
    static std::shared_ptr<GamePlayer> PlayAs(const std::string& id);

    LocalServer server;
    SimulatedPhone& phone = SimulatedPhone::Install();
    Ref<CloudKit> cloud;

private:
    template <class T>
    static Routine Keep(Routine routine, Eventual<std::optional<T>> result) {
        result.Give(co_await LastValue<T>(std::move(routine)));
    }
};

}  // namespace vt

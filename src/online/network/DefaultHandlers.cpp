/*
 * Saves the league runs that the client hands over and marks the matching entry of CloudKit's race
 * requests as received; a routine begun with the component registers the handler.
 */
#include "online/network/DefaultHandlers.h"

#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "race/record/CarRecordSave.h"

namespace vt {

VT_CLASS(DefaultHandlers, MPBehaviour, singleton);

bool DefaultHandlers::LeagueRaceHandler(ByteView data) {
    CarRecordSave save;
    GameMessage::LeagueRace(data, save, true);
    save.Save();

    const uint8_t weakId = data[1];
    if (const auto request = CloudKit::RaceRequests.find(weakId); request != CloudKit::RaceRequests.end()) {
        request->second.MarkAsReceived();
    }
    return true;
}

void DefaultHandlers::OnStart() {
    StartRoutine(RegisterWithClient());
}

Routine DefaultHandlers::RegisterWithClient() {
    // The client may come to exist after this component, so the routine looks again each frame.
    while (!Singleton<MVNetwork>::Instance()) {
        co_await NextFrame();
    }
    Singleton<MVNetwork>::Instance()->RegisterDefaultHandler(GameMessage::Type::LeagueRace, LeagueRaceHandler);
}

}  // namespace vt

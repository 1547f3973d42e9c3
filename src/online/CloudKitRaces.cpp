#include <algorithm>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "online/network/MVNetwork.h"

namespace vt {

void CloudKit::RegisterCarReplay(const CarRecordSave& save) {
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::Ok)->LeagueRace(save, true));
}

void CloudKit::RequestNextRaces() {
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
    if (!network || !Game::gamePlayer) {
        return;
    }

    const MetaGame::League league = Game::gamePlayer->League();
    for (int32_t ahead = 0; ahead < Game::CloudRacePreload; ++ahead) {
        const int32_t race = Game::gamePlayer->Race() + ahead;
        const auto request = GameMessage::Create(GameMessage::Type::LeagueRace, {}, Game::ReliableLeagueRaceRequest);
        network->SendMessage(request->GetLeagueRaces(league, race, false));
        RaceRequests[request->MessageWeakId] = {.league = league, .race = race};
    }
}

bool CloudKit::ReceivedRacesFor(MetaGame::League league, int32_t race) {
    return std::ranges::any_of(RaceRequests, [&](const auto& entry) {
        const LeagueRace& request = entry.second;
        return request.league == league && request.race == race && request.receivedAnswer;
    });
}

}  // namespace vt

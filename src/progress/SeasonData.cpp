#include "progress/SeasonData.h"

#include <algorithm>
#include <ranges>

#include "events/MilestoneConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/GamePlayer.h"
#include "online/CloudKit.h"
#include "online/messages/GameMessage.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vt {

VT_RECORD(SeasonData, ID, EndTime, MaxLeague);

namespace {

using League = MetaGame::League;

/// Whether a request waits for a profile, as it does all through the tutorial. It will ask for the season with
/// whatever the profile holds then, so a second one would only bring the same answer again and redraw every view of
/// the profile once more.
bool isRequestWaiting = false;
const bool restoresWaiting = Engine::RestoreAtEnd(isRequestWaiting);

/// Marks the wait, and ends it also when the routine is stopped with its owner.
struct RequestWait {
    RequestWait() { isRequestWaiting = true; }
    ~RequestWait() { isRequestWaiting = false; }
    RequestWait(const RequestWait&) = delete;
    RequestWait& operator=(const RequestWait&) = delete;
};

Routine RequestSeason() {
    if (isRequestWaiting || Time::RealNow() - SeasonData::LastUpdateSeason < SeasonData::kSecondsBetweenRequests) {
        co_return;
    }
    SeasonData::LastUpdateSeason = Time::RealNow();

    {
        const RequestWait waiting;
        while (!Game::gamePlayer || !CloudKit::Instance) {
            co_await Seconds(1);
        }
    }

    Singleton<MVNetwork>::DoIfNotNull([](MVNetwork& network) {
        const GamePlayer& player = *Game::gamePlayer;
        const auto request = GameMessage::Create(GameMessage::Type::SeasonInfo, SeasonData::SeasonInfoHandler);
        network.SendMessage(request->SeasonInfo(player.ActiveSeason->ID, player.ActiveSeason->EndTime, player.Trophies),
                            true);
    });
}

League LowestSeasonLeague() {
    League lowest = League::LeagueMAX;
    for (const auto& row : Game::leagueProgress->Leagues) {
        if (row->IsSeason) {
            lowest = std::min(lowest, row->League);
        }
    }
    return lowest;
}

void EndSeason(GamePlayer& player) {
    const League lowest = LowestSeasonLeague();
    const League reached = player.League();
    if (reached < lowest) {
        return;
    }

    Game::settings().Milestones->UnlockSeasonMilestones(player, lowest, player.ActiveSeason->ID);

    // Of two rows for one league, the later one is the league's threshold.
    const League target = std::max(lowest, static_cast<League>(static_cast<int32_t>(reached) - 1));
    const auto& rows = Game::leagueProgress->Leagues;
    const auto row = std::ranges::find(rows | std::views::reverse, target, &LeagueProgressSet::League);
    if (row != (rows | std::views::reverse).end()) {
        player.Trophies = static_cast<int32_t>((*row)->TrophyReq);
    }

    player.Inbox.push_back(Game::settings().InboxConfig->SeasonEndMessage.MakeInstance());
}

}  // namespace

void SeasonData::UpdateSeasonInfo() {
    Game::RunAcrossScenes(RequestSeason());
}

bool SeasonData::SeasonInfoHandler(ByteView data) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return true;
    }

    const SeasonReply reply = GameMessage::SeasonInfo(data);
    const int64_t endMilliseconds = DateTime::FromUnixSeconds(reply.EndTime).ToUnixMilliseconds();
    player->RemoteSeason->ID = reply.ID;
    player->RemoteSeason->EndTime = LHelp::FromTimestamp(endMilliseconds, false).ToBinary();

    TransitionToNewSeason();
    MPBehaviour::NotifyChange(player);
    player->UpdateTrophyHunt();
    return true;
}

void SeasonData::TransitionToNewSeason() {
    GamePlayer& player = *Game::gamePlayer;
    if (player.ActiveSeason->ID != player.RemoteSeason->ID) {
        EndSeason(player);
        player.ActiveSeason = player.RemoteSeason->Copy();
    }
}

const bool SeasonData::forgotten = Engine::RestoreAtEnd(LastUpdateSeason);

}  // namespace vt

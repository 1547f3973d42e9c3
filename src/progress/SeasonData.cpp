#include "progress/SeasonData.h"

#include "platform/core/reflect/Describe.h"
#include <algorithm>
#include "events/MilestoneConfig.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/inbox/InboxConfig.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/codec/ByteReader.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/scene/Time.h"

namespace vt {

VT_RECORD(SeasonData, ID, EndTime, MaxLeague);

namespace {

using League = MetaGame::League;

constexpr int64_t kMillisecondsPerSecond = 1000;

Routine RequestSeason() {
    if (Time::RealNow() - SeasonData::LastUpdateSeason < SeasonData::kSecondsBetweenRequests) {
        co_return;
    }
    SeasonData::LastUpdateSeason = Time::RealNow();

    // TODO(online): also wait for CloudKit.
    while (!Game::gamePlayer) {
        co_await Seconds(1);
    }

    // TODO(online): queue GameMessage::SeasonInfo(ActiveSeason's ID and EndTime, Trophies) as unique and reliable, with
    // SeasonInfoHandler for its reply; and let GameMessage's reader take the place of ReadReply.
}

struct SeasonReply {
    uint32_t id = 0;
    int64_t endUnixSeconds = 0;
};

SeasonReply ReadReply(ByteView data) {
    constexpr size_t kHeaderBytes = 3;

    ByteReader reader(data);
    reader.Skip(kHeaderBytes);
    reader.Skip(reader.Read<uint16_t>());
    const auto id = reader.Read<uint32_t>();
    const std::optional<uint32_t> end = ParseNumber<uint32_t>(reader.ReadText(reader.Read<uint16_t>()));
    if (!end) {
        throw MalformedDataError("The season's end is not a time");
    }
    return {id, *end};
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

    const League target = std::max(lowest, static_cast<League>(static_cast<int32_t>(reached) - 1));
    for (const auto& row : Game::leagueProgress->Leagues) {
        if (row->League == target) {
            player.Trophies = static_cast<int32_t>(row->TrophyReq);
        }
    }

    player.Inbox.push_back(Game::settings().InboxConfig->SeasonEndMessage.MakeInstance());
}

}  // namespace

void SeasonData::UpdateSeasonInfo() {
    Singleton<Game>::DoIfNotNull([](Game& game) { game.StartRoutine(RequestSeason()); });
}

bool SeasonData::SeasonInfoHandler(ByteView data) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return true;
    }

    const SeasonReply reply = ReadReply(data);
    player->RemoteSeason->ID = reply.id;
    player->RemoteSeason->EndTime = LHelp::FromTimestamp(reply.endUnixSeconds * kMillisecondsPerSecond, false).ToBinary();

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

}  // namespace vt

/*
 * Checks that a player's season changes only when the server names a new one. Reply feeds
 * SeasonInfoHandler a built message, and TransitionToNewSeason then settles the active season
 * against the remote one, which may cost trophies and reopen milestones. The first fixture runs in
 * several time zones, since end times are stored with the zone's offset. The other starts the game
 * itself, to watch season requests from before a profile exists.
 */
#include "framework/settings/LeagueProgress.h"
#include "online/network/MVNetwork.h"
#include "platform/core/codec/ByteWriter.h"
#include "progress/SeasonData.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

using League = MetaGame::League;

class Season : public ZonedGameTest {
protected:
    Season() {
        for (const auto& row : Game::leagueProgress->Leagues) {
            // Fixes which leagues belong to the season, so the tests do not depend on how the
            // loaded rows are marked.
            row->IsSeason = row->League >= League::League16;
        }
    }

    static int32_t TrophiesOf(League league) {
        return static_cast<int32_t>(Game::leagueProgress->GetSet(league)->TrophyReq);
    }

    static void Reply(uint32_t id, DateTime end) {
        const std::string seconds = std::to_string(end.ToUnixSeconds());
        ByteWriter reply;
        // The handler is given five leading bytes, the ID in 32 bits, the end as decimal text
        // preceded by its length in 16 bits, and a 32-bit zero. For 18 January 2027 the text is
        // 1800230400, so the length is 10.
        reply.WriteBytes(Bytes{26, 1, 0, 0, 0});
        reply.Write<uint32_t>(id);
        reply.Write<uint16_t>(static_cast<uint16_t>(seconds.size()));
        reply.WriteText(seconds);
        reply.Write<int32_t>(0);
        EXPECT_TRUE(SeasonData::SeasonInfoHandler(reply.View()));
    }
};

INSTANTIATE_TEST_SUITE_P(Zones, Season, kWestAndEast);

class SeasonRequests : public UnstartedGameTest {};

}  // namespace

// The tutorial is raced before there is a profile, and every return from the background asks for the season. Each
// request sent after the first would only bring the same answer again, and redraw the new lobby once more.
TEST_F(SeasonRequests, ThoseAskedForBeforeThereIsAProfileGoOutOnce) {
    StartGame();
    Spawn("CloudKit: {}");
    for (int pause = 0; pause < 3; ++pause) {
        PauseFor(60);
        RunSeconds(10.5f);
    }

    UseNewPlayer();
    MVNetwork& network = *Singleton<MVNetwork>::Instance();
    const auto isAsking = [&] { return network.HasMessageOfType(GameMessage::Type::SeasonInfo2); };
    // The request may take some frames to appear once there is a profile, so this waits for at
    // most 120 and stops at the first sight of it.
    for (int frame = 0; frame < 120 && !isAsking(); ++frame) {
        RunFrames();
    }
    ASSERT_TRUE(isAsking());

    // The server answers, and the other occasions have nothing left to ask.
    network.ClearMessages();
    RunSeconds(2);
    EXPECT_FALSE(isAsking());
}

TEST_P(Season, TurnsOverOnlyOnTheServersWord) {
    const DateTime end = Universal({2027, 1, 18});
    Reply(2702, end);
    EXPECT_EQ(player->ActiveSeason->ID, 2702U);
    EXPECT_EQ(DateTime::FromBinary(player->ActiveSeason->EndTime), end + Offset());

    const int32_t trophies = player->Trophies = TrophiesOf(League::League20) + 5;
    // One clock is past the season's end and the other before it. Neither may cost trophies,
    // because the season's ID is the same.
    for (const DateTime now : {end.AddDays(1), end.AddDays(-3)}) {
        SetClock(now);
        SeasonData::TransitionToNewSeason();
        // A new end under the same ID reaches only the remote season; the active one keeps the end
        // it began with.
        Reply(2702, end.AddDays(1));
    }
    EXPECT_EQ(player->Trophies, trophies);
    EXPECT_EQ(DateTime::FromBinary(player->ActiveSeason->EndTime), end + Offset());
    EXPECT_NE(player->RemoteSeason->EndTime, player->ActiveSeason->EndTime);
}

TEST_P(Season, DropsTheSeasonLeaguesByOneAndReopensTheirMilestones) {
    struct Case {
        League league;
        int32_t trophiesAfter;
        bool isReset;
    };
    const int32_t threshold = TrophiesOf(League::League16);
    // League20 falls to the threshold of League19 and loses the 5 extra trophies. League16 is the
    // lowest season league, so it falls only to its own threshold. League15 lies outside the
    // season and keeps everything.
    for (const auto& [league, trophiesAfter, isReset] :
         {Case{League::League20, TrophiesOf(League::League19), true}, Case{League::League16, threshold, true},
          Case{League::League15, TrophiesOf(League::League15) + 5, false}}) {
        player->Trophies = TrophiesOf(league) + 5;
        // One milestone lies just below the season leagues and one exactly at their threshold, so
        // a reset must remove one and keep the other.
        player->CollectedMilestones = {threshold - 1, threshold};
        player->Inbox.clear();

        ++player->RemoteSeason->ID;
        SeasonData::TransitionToNewSeason();
        EXPECT_EQ(player->Trophies, trophiesAfter);
        EXPECT_EQ(player->Inbox.size(), isReset ? 1U : 0U);
        EXPECT_EQ(player->CollectedMilestones.size(), isReset ? 1U : 2U);
        // The new ID is adopted even when the player had nothing to lose, so the same season
        // cannot count as new again.
        EXPECT_EQ(player->ActiveSeason->ID, player->RemoteSeason->ID);
    }
}

}  // namespace vt

/*
 * Checks single race rules without driving a race: how strong an opponent is sought, which upload
 * slot a run gets, when a ghost is recorded, what a recorder accepts and how road segments join.
 * The tests write straight into shared game state such as the league table, the player and the
 * loading mode, then call the rule and compare its answer.
 */
#include <gmock/gmock.h>

#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/random/Random.h"
#include "race/ZoneRace.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecorder.h"
#include "race/record/RunUpload.h"
#include "race/setup/SegmentChain.h"
#include "race/track/Track.h"
#include "race/track/TrackWaypoint.h"
#include "tests/support/GameTest.h"
#include "tests/support/SampleRun.h"

namespace vt {
namespace {

using RaceRules = GameTest;
using testing::ElementsAre;

TEST_F(RaceRules, AbsenceLowEnergyLossesAndSpendingWeakenTheOpponent) {
    LeagueProgress& table = *Game::leagueProgress;
    table.AfkTOWeight = table.EnergyTOWeight = 0.3f;
    table.WinrateTOWeight = 2;
    table.MaxAfkAccumulationHours = 12;
    table.MaxEnergyEffect = 3;
    table.PaymentEffectLimit = 1000;
    LeagueProgressSet& league = *table.GetSet(player->League());
    league.BaseTargetOpponent = 0.5f;
    league.NormalTargetOpponentClamp = 1.2f;
    league.PaymentTargetOpponentClamp = 2;

    struct Case {
        float hoursAway;
        int energy, wins;
        float spending, expected;
    };
    // A higher target means a slower rival. The base of 0.5 gains 0.3 x hours / 12, capped at 12
    // hours, so 6 hours give 0.65. Energy 1 adds 0.3 and energy 0 adds 0.4, while 4 and 9 add
    // nothing. Ten wins out of ten take off 1 and the sum stops at 0; only then does spending come
    // on top, which is why 250 of 1000 gives 0.25 and not 0.
    for (const auto [hoursAway, energy, wins, spending, expected] :
         {Case{0, 4, 5, 0, 0.5f}, Case{6, 9, 5, 0, 0.65f}, Case{99, 4, 5, 0, 0.8f}, Case{0, 1, 5, 0, 0.8f},
          Case{0, 0, 5, 0, 0.9f}, Case{0, 4, 10, 0, 0}, Case{0, 4, 10, 250, 0.25f}, Case{0, 4, 0, 0, 1.2f},
          Case{0, 4, 0, 5000, 2}}) {
        player->AfkEffect = hoursAway;
        player->Energy = energy;
        player->SpendingRMBEffect = spending;
        player->LastResults.assign(10, false);
        std::fill_n(player->LastResults.begin(), wins, true);
        EXPECT_NEAR(ZoneRace::GetTargetOpponent(false).value, expected, 1e-5)
            << ZoneRace::GetTargetOpponent(true).trace;
    }
    // Reads the state the last case left: 0.5 plus 1.0 for ten losses is 1.5, clamped to 1.2, and
    // 1.0 for spending makes 2.2, clamped to 2.
    EXPECT_THAT(ZoneRace::GetTargetOpponent(true).trace,
                testing::StartsWith(
                    "TO:BL(League1)0.5,Aw(0.0)0.0,E(4)0.0,W(0.0)1.0,GM0.0,Norm(1.5,1.2)1.2,P(5000.0)1.0,T2.0,"));
}

TEST_F(RaceRules, ABestTimeGoesToSlotZeroUnlessThePlayerHasASlotOrAnOlderApp) {
    CarRecordSave::CarRecordUploadInfo hint{.bestTime = 30, .bestTimeVersion = "1.02"};
    const auto slotFor = [&](float time) {
        // The same seed before each call makes the drawn slot repeat, so the answers can be
        // compared.
        Random::Seed(7);
        return RunUpload::ChooseSlot(time, &hint);
    };

    // Equalling the best time of 30 is not beating it, so the slot is drawn, and the draw leaves
    // out 0.
    const int32_t drawn = slotFor(30);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(slotFor(29), 0);
    hint.bestTimeVersion = "1.03";
    EXPECT_EQ(slotFor(29), drawn);
    hint = {.bestTime = 30, .preferredUploadSlot = 5};
    EXPECT_EQ(slotFor(29), 5);
}

TEST_F(RaceRules, AGhostIsRecordedFromFiveMinutesBeforeTheNextPairIsDue) {
    Game::lowImportantData->LastRacePair = GamePlayer::Now().ToBinary();
    // 26 minutes after the last pair it is late enough to record a ghost but too early for the
    // pair itself.
    AdvanceClock(26 * 60);
    EXPECT_FALSE(RaceRecordingUI::ShouldInitOpponentRecorder()) << "the league is too low";

    Game::RacePairLeague = 0;
    EXPECT_TRUE(RaceRecordingUI::ShouldInitOpponentRecorder());
    EXPECT_FALSE(RaceRecordingUI::IsPairDue(Game::RacePairDelayMinutes));
    LoadingUI::Mode = GameMode::VSCHALLENGE;
    EXPECT_FALSE(RaceRecordingUI::ShouldInitOpponentRecorder());
}

TEST_F(RaceRules, OnlyAConditionThatIsOnIsRecordedSwitchingOff) {
    constexpr auto kCondition = MetaModifierConditioned::Condition::AFTER_DRIFTSTATE_FOR_PARAM1_SECONDS;
    CarRecorder& recorder = *Node::Create("Car")->Add<CarRecorder>();
    // The first false has nothing to switch off and the last one repeats, so two events remain.
    // The sign tells on from off.
    for (const bool enabled : {false, true, false, false}) {
        recorder.AddEvent(1, kCondition, enabled);
    }
    EXPECT_THAT(recorder.GetRecord().events,
                ElementsAre(testing::Field(&RecordEvent::Event, 4), testing::Field(&RecordEvent::Event, -4)));
}

TEST_F(RaceRules, ARunOfOneSampleOrNoDurationIsRefused) {
    EXPECT_NO_THROW(CarRecorder::Decode(SampleRun("A", 0, 30, 2)));
    EXPECT_THROW(CarRecorder::Decode(SampleRun("A", 0, 30, 1)), MalformedDataError);

    CarRecordSave instant = SampleRun("A", 0, 30);
    instant.recordTime = 0;
    EXPECT_THROW(CarRecorder::Decode(instant), MalformedDataError);
}

TEST_F(RaceRules, SegmentsJoinIntoOneRoadWithoutTheirDoubledWaypoints) {
    const Ref<Node> root = Spawn(R"(
children:
  - name: Last
    Track: {}
    position: [0, 0, 100]
    children:
      - {name: Doubled, TrackWaypoint: {}, position: [0, 0, 4.9]}
      - {name: Near, TrackWaypoint: {}, position: [0, 0, 5]}
      - {name: End, TrackWaypoint: {}, position: [0, 0, 50]}
      - {name: Tree, position: [9, 0, 0]}
  - {name: Never, Track: {SplitsTo: [Last], SegmentChance: 0}}
  - name: First
    Track: {SplitsTo: [Last]}
    children: [{name: Start, TrackWaypoint: {}}, {name: Joint, TrackWaypoint: {}, position: [0, 0, 100]}]
)");
    const std::vector<Ref<Track>> segments = root->GetAllInChildren<Track>();
    // Indices follow the order in the tree: Last is 0, Never 1, First 2. Never has no chance of
    // being drawn, which leaves First and its follower Last.
    const std::vector<int32_t> chain = SegmentChain::Draw(segments);
    EXPECT_THAT(chain, ElementsAre(2, 0));
    EXPECT_THROW(SegmentChain::Follow(segments, std::vector{segments[2]}), std::logic_error);

    const Ref<Track> road = SegmentChain::Join(segments, chain);
    std::vector<float> along;
    for (const Ref<TrackWaypoint>& waypoint : road->waypoints) {
        along.push_back(waypoint->GetNode().Position().z);
    }
    // Last starts at 100, where First ends. Doubled, 4.9 further on, is dropped as a repeat of
    // Joint; Near, at exactly 5, stays.
    EXPECT_THAT(along, ElementsAre(0, 100, 105, 150));
    EXPECT_EQ(road->GetNode().Find("Tree")->Position(), Vec3(9, 0, 100));
    // Joining leaves one track under the root, so the checks on separate segments have to come
    // before it.
    EXPECT_THAT(root->GetAllInChildren<Track>(), ElementsAre(road));
}

}  // namespace
}  // namespace vt

/*
 * Checks the wheel's draws and payment and the stage rules directly on the settings and the
 * player, with no popup. A draw takes the event, a generator made from the player and a running
 * counter it may reset. A WheelSpins object works out its whole sequence on construction and
 * leaves the player alone until Commit writes the outcome.
 */
#include <gmock/gmock.h>

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/bigevent/WheelSpins.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "platform/core/random/Random.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

UniAmount Coins(int32_t amount) {
    return UniAmount::Currency(UniIDs::SoftCurrency, amount);
}

class BigEvent : public GameTest {
protected:
    BigEvent() {
        player->CloudKitID = "me";
        player->EventName = "BigEvent";
        event.GuaranteeCount = 25;
    }

    /// A wheel whose top prize comes only when it is forced, or else by `topWeight` against 1.
    void UseWheel(float topWeight) {
        // The order matters: the tests read slot 0 as the top prize and slot 1 as the single coin.
        event.WheelItems = {std::make_shared<LuckyWheelTier>(topWeight, 0.f, Coins(1000)),
                            std::make_shared<LuckyWheelTier>(1.f, 0.f, Coins(1))};
    }

    static std::vector<int32_t> Slots(const WheelSpins& spins) {
        std::vector<int32_t> slots;
        for (const WheelSpin& spin : spins.Spins()) {
            slots.push_back(spin.landing.slot);
        }
        return slots;
    }

    // A reference into the game settings, so a test that changes the wheel or the guarantee count
    // changes the settings object itself.
    BigEventConfig& event = *Game::settings().BigEvent;
};

TEST_F(BigEvent, TheTopPrizeIsForcedOnTheSpinThatReachesTheGuaranteeAndNotPastIt) {
    UseWheel(0);
    RandomGenerator draws = WheelSpins::DrawsFor(*player);

    int32_t guarantee = 0;
    // The caller raises the counter before each draw. Spins 1 to 24 stay below GuaranteeCount, and
    // a top weight of 0 leaves them only slot 1.
    for (int32_t spin = 1; spin < 25; ++spin) {
        ++guarantee;
        ASSERT_EQ(WheelSpins::Draw(event, draws, guarantee).slot, 1) << "spin " << spin;
    }
    // 24 becomes 25, which equals GuaranteeCount, so the draw gives slot 0 and sets the counter
    // back to 0.
    ++guarantee;
    const WheelLanding forced = WheelSpins::Draw(event, draws, guarantee);
    EXPECT_EQ(forced.slot, 0);
    EXPECT_EQ(forced.reward, Coins(1000));
    EXPECT_EQ(guarantee, 0);

    // A guarantee lowered during the event leaves a counter above it to the weights.
    guarantee = 30;
    // 30 is not 25, so nothing is forced, and a miss leaves the counter as it was.
    EXPECT_EQ(WheelSpins::Draw(event, draws, guarantee).slot, 1);
    EXPECT_EQ(guarantee, 30);
}

TEST_F(BigEvent, ATopPrizeByWeightStartsTheCountAgain) {
    UseWheel(1e6f);
    RandomGenerator draws = WheelSpins::DrawsFor(*player);
    // Far from 25, so the slot 0 below can only come from the weight.
    int32_t guarantee = 7;
    EXPECT_EQ(WheelSpins::Draw(event, draws, guarantee).slot, 0);
    EXPECT_EQ(guarantee, 0);

    // Two in one ten-spin sequence.
    const WheelSpins ten(event, *player, 10);
    EXPECT_THAT(Slots(ten), testing::Each(0));
    EXPECT_EQ(ten.Spins().back().guarantee, 0);
}

TEST_F(BigEvent, AnEmptyWheelLandsNowhere) {
    event.WheelItems.clear();
    RandomGenerator draws = WheelSpins::DrawsFor(*player);
    // A count that would force the top prize, yet with no slots the result is still -1.
    int32_t guarantee = 25;
    EXPECT_EQ(WheelSpins::Draw(event, draws, guarantee).slot, -1);
}

TEST_F(BigEvent, ASequenceDependsOnTheAccountTheEventAndTheSpinsMadeAndOnNothingElse) {
    UseWheel(0.3f);
    player->EventSpins = 3;
    const RandomGenerator shared = Random::Save();
    const WheelSpins first(event, *player, 10);
    EXPECT_EQ(Random::Save(), shared) << "the game's own generator is left alone";

    // Moves the shared generator on, so a sequence that drew from it would most likely land
    // differently.
    Random::Skip(17);
    const WheelSpins again(event, *player, 10);
    EXPECT_EQ(Slots(again), Slots(first));
    for (size_t i = 0; i < first.Spins().size(); ++i) {
        EXPECT_EQ(again.Spins()[i].laps, 2);
    }

    player->EventSpins = 4;
    const WheelSpins later(event, *player, 10);
    player->CloudKitID = "someone else";
    const WheelSpins other(event, *player, 10);
    // Different sequences can land on the same slots by chance, so one difference out of two is
    // enough.
    EXPECT_TRUE(Slots(later) != Slots(first) || Slots(other) != Slots(first));
}

TEST_F(BigEvent, ASequenceIsPaidAndGrantedOnceAndOnlyWithTheMedals) {
    UseWheel(0);
    player->Event2 = 12;
    // Counting on from 20, the ten spins pass 21, 22, 23, 24 and reach 25 on the fifth.
    player->EventGuarantee = 20;
    const int64_t coins = player->SoftCurrency;

    WheelSpins ten(event, *player, 10);
    EXPECT_EQ(player->Event2, 12) << "nothing is spent before the end";
    EXPECT_TRUE(ten.Commit(*player));
    EXPECT_FALSE(ten.Commit(*player));

    EXPECT_EQ(player->Event2, 2);
    EXPECT_EQ(player->EventSpins, 10);
    // The fifth spin reached 25 and took the top prize; five have missed it since.
    EXPECT_EQ(player->EventGuarantee, 5);
    // One top prize of 1000 and nine single coins.
    EXPECT_EQ(player->SoftCurrency, coins + 1000 + 9);

    // Only 2 of Event2 are left for ten spins, so Commit refuses and changes neither the medals
    // nor the spin count.
    WheelSpins unpaid(event, *player, 10);
    EXPECT_FALSE(unpaid.Commit(*player));
    EXPECT_EQ(player->EventSpins, 10);
    EXPECT_EQ(player->Event2, 2);
}

TEST_F(BigEvent, AStagePaysEachBetterRunOnceUpToWhatOneRunCanCollect) {
    auto reference = std::make_shared<BEStage>();
    reference->MaxCount = 5;
    struct Case {
        int32_t collected, claimed, payout;
    };
    // The payout is the collected count, capped at MaxCount, less what was claimed, and at least
    // 0. So 9 collected pays 5, 5 with 3 claimed pays 2, and 2 with 4 claimed pays 0 rather than
    // -2.
    for (const auto [collected, claimed, payout] :
         {Case{0, 0, 0}, Case{3, 0, 3}, Case{5, 3, 2}, Case{5, 5, 0}, Case{9, 0, 5}, Case{2, 4, 0}}) {
        const BEStageData stage{.Collected = collected, .Claimed = claimed, .ReferenceStage = reference};
        EXPECT_EQ(stage.Payout(), payout) << collected << " collected, " << claimed << " claimed";
    }
}

TEST_F(BigEvent, AStageOpensWithEnoughTokensOnTheOneBefore) {
    auto second = std::make_shared<BEStage>();
    second->PrevConditionCount = 2;
    player->EventStages = {std::make_shared<BEStageData>(BEStageData{.Idx = 0, .Collected = 1}),
                           std::make_shared<BEStageData>(BEStageData{.Idx = 1, .ReferenceStage = second})};
    player->EventStages[0]->ReferenceStage = std::make_shared<BEStage>();

    EXPECT_FALSE(player->EventStages[0]->IsLocked(*player));
    EXPECT_TRUE(player->EventStages[1]->IsLocked(*player));
    player->EventStages[0]->Collected = 2;
    EXPECT_FALSE(player->EventStages[1]->IsLocked(*player));
}

TEST_F(BigEvent, AStoredStageListWithAHoleBadgesSafely) {
    // The second entry has no ReferenceStage either, so the badge has to come from Collected being
    // above Claimed, 2 against 0, and goes once both are 2.
    player->EventStages = {nullptr, std::make_shared<BEStageData>(BEStageData{.Collected = 2})};
    EXPECT_TRUE(BigEventConfig::StagePageBadged(*player));
    player->EventStages.back()->Claimed = 2;
    EXPECT_FALSE(BigEventConfig::StagePageBadged(*player));
}

}  // namespace
}  // namespace vt

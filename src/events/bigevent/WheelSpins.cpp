/*
 * Draws a sequence of wheel spins ahead of time and later grants it in one step. The constructor
 * works on copies of the player's counters and calls Draw once per spin; Commit writes the copies
 * back and pays out. Equal account, event name and spin count give the same generator, so
 * abandoning a sequence and starting the same one again yields the same prizes.
 */
#include "events/bigevent/WheelSpins.h"

#include "events/BigEventConfig.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/profile/GamePlayer.h"

namespace vt {
namespace {

// The draws that each spin already made moves the sequence on by. Their values are unused.
constexpr int32_t kSkippedLeast = 10;
constexpr int32_t kSkippedMost = 20;

constexpr int32_t kSingleLapsLeast = 4;
constexpr int32_t kSingleLapsMost = 6;
constexpr int32_t kTenSpinLaps = 2;

}  // namespace

WheelSpins::WheelSpins(const BigEventConfig& event, const GamePlayer& player, int32_t count) {
    RandomGenerator draws = DrawsFor(player);
    spinsAfter = player.EventSpins;
    guaranteeAfter = player.EventGuarantee;
    for (int32_t i = 0; i < count; ++i) {
        ++spinsAfter;
        // Counted before the draw, because Draw only compares the counter and resets it. With a
        // guarantee of 50, a player at 49 reaches 50 here and gets the top prize.
        ++guaranteeAfter;
        WheelSpin& spin = spins.emplace_back();
        // The laps of a single spin come from the same generator, ahead of the prize. Adding,
        // dropping or moving a draw here changes which prizes come out.
        spin.laps = count == 1 ? draws.Int(kSingleLapsLeast, kSingleLapsMost) : kTenSpinLaps;
        spin.landing = Draw(event, draws, guaranteeAfter);
        spin.guarantee = guaranteeAfter;
    }
}

RandomGenerator WheelSpins::DrawsFor(const GamePlayer& player) {
    RandomGenerator draws(LHelp::StringToHash("EventWheel " + player.CloudKitID + player.EventName));
    for (int32_t i = 0; i < player.EventSpins; ++i) {
        draws.Int(kSkippedLeast, kSkippedMost);
    }
    return draws;
}

WheelLanding WheelSpins::Draw(const BigEventConfig& event, RandomGenerator& draws, int32_t& guarantee) {
    const auto& slots = event.WheelItems;
    if (slots.empty()) {
        return {};
    }
    // Only the exact count forces the prize: a counter above it waits for the weights.
    if (guarantee == event.GuaranteeCount) {
        guarantee = 0;
        return {0, slots.front()->Reward};
    }

    float total = 0;
    for (const auto& slot : slots) {
        total += slot->Chance;
    }
    // Picks a slot by weight; the chances need not add up to 1. With chances 1, 3 and 6 and a draw
    // of 3.5, the running sum goes 1, 4 and stops at slot 1.
    const float drawn = draws.Float(0, total);
    float reached = 0;
    for (int32_t i = 0; i < std::ssize(slots); ++i) {
        reached += slots[i]->Chance;
        if (reached >= drawn) {
            if (i == 0) {
                guarantee = 0;
            }
            return {i, slots[i]->Reward};
        }
    }
    return {};
}

bool WheelSpins::Commit(GamePlayer& player) {
    // The medals pay for the prizes: without them nothing is granted.
    if (committed || !UniAmount::Currency(UniIDs::Event2, Count()).Spend()) {
        return false;
    }
    committed = true;

    player.EventSpins = spinsAfter;
    player.EventGuarantee = guaranteeAfter;

    std::vector<UniAmount> prizes;
    for (const WheelSpin& spin : spins) {
        if (spin.landing.slot >= 0) {
            prizes.push_back(spin.landing.reward);
        }
    }
    UniAmount::ExpandAndCollect(prizes);
    return true;
}

}  // namespace vt

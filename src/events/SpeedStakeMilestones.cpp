/*
 * Folds the event's milestones into the list that is shown, and prepares the leaderboard's
 * rewards. Folding keeps plain steps as they are and puts one step in place of each loop. It
 * stores the result in `MilestoneStepTemp` and the shown steps' places in `LoopMilestoneStep`,
 * which `GetMilestoneStep` reads, so a fold has to come first.
 */
#include <algorithm>
#include <optional>

#include "events/SpeedStakeEventConfig.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"

namespace vt {
namespace {

/// The index of the loop's first step that is still open, or else of its last.
int32_t StepThatStandsForLoop(const SpeedStakeEventConfig::Steps& steps, int32_t id, EMilestoneType type) {
    std::optional<int32_t> firstOpen;
    int32_t last = 0;
    for (int32_t i = 0; i < std::ssize(steps); ++i) {
        const MilestoneStep& step = *steps[i];
        if (step.BgType != EMilestoneBGType::Loop || step.ID != id) {
            continue;
        }

        last = i;
        if (!firstOpen && (Game::gamePlayer->Event2 < step.Requirement || !step.IsCollected(type))) {
            firstOpen = i;
        }
    }
    // With requirements 10, 20 and 30, 15 points and the first step collected, index 1 is
    // returned. Once all three are collected, none is open and index 2 stands for the loop.
    return firstOpen && !steps[*firstOpen]->IsCollected(type) ? *firstOpen : last;
}

}  // namespace

int32_t SpeedStakeEventConfig::LoopStartPoint() const {
    return Milestones.empty() ? 0 : Milestones.back()->Requirement;
}

const SpeedStakeEventConfig::Steps& SpeedStakeEventConfig::GetFoldedMilestones(EMilestoneType type, bool force) {
    // The kept list is returned whatever `type` is asked for, so a change of type needs `force`.
    // The reference is to the member, which the next fold clears and refills.
    if (!force && !IsNeedUpdate && !MilestoneStepTemp.empty()) {
        return MilestoneStepTemp;
    }
    IsNeedUpdate = false;
    MilestoneStepTemp.clear();

    std::vector<int32_t> loopIds;
    for (const auto& step : LoopMilestones) {
        if (step->BgType == EMilestoneBGType::Loop) {
            AddIfMissing(loopIds, step->ID);
        } else {
            MilestoneStepTemp.push_back(step);
        }
    }

    for (const int32_t id : loopIds) {
        const int32_t shown = StepThatStandsForLoop(LoopMilestones, id, type);
        MilestoneStepTemp.push_back(LoopMilestones[shown]);
        // Counted from 1 within `LoopMilestones`, so that the 0 from `GetMilestoneStep` can mean
        // an id without a loop.
        LoopMilestoneStep[id] = shown + 1;
    }
    return MilestoneStepTemp;
}

int32_t SpeedStakeEventConfig::GetMilestoneStep(const MilestoneStep& step) const {
    const auto found = LoopMilestoneStep.find(step.ID);
    return found != LoopMilestoneStep.end() ? found->second : 0;
}

std::shared_ptr<MilestoneStep> SpeedStakeEventConfig::GetPreMilestoneStep(const MilestoneStep& step) const {
    // Compares addresses, not contents: a copy of a step is not found and gives null, as does the
    // first step.
    const auto found = std::ranges::find(LoopMilestones, &step, &std::shared_ptr<MilestoneStep>::get);
    return found != LoopMilestones.begin() && found != LoopMilestones.end() ? *std::prev(found) : nullptr;
}

SpeedStakeEventConfig::Steps SpeedStakeEventConfig::GetLeaderboardRewards() const {
    const auto frame = UniAmount::Make(UniAmount::Type::PLATE, PlateFrame, 1, PlateFrameValidityDays);
    const auto isFrame = [&](const UniAmount& reward) { return reward.IsSameType(frame); };

    Steps rows = LRewards;
    for (int32_t i = 0; i < std::ssize(rows); ++i) {
        if (i < PlateFrameTopPositions && std::ranges::none_of(rows[i]->Rewards, isFrame)) {
            // The rows share their steps with `LRewards`. Without this copy the frame would stay
            // in the stored rewards.
            rows[i] = std::make_shared<MilestoneStep>(*rows[i]);
            rows[i]->Rewards.push_back(frame);
        }
        // Marks a row that spans several places: after 3, a requirement of 10 gets 3 as its
        // `PreRequirement`, while a 4 is left as it is.
        if (i > 0 && rows[i]->Requirement > rows[i - 1]->Requirement + 1) {
            rows[i]->PreRequirement = rows[i - 1]->Requirement;
        }
    }
    return rows;
}

}  // namespace vt

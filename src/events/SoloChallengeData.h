#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/SoloStageData.h"
#include "social/IChallengeContext.h"

namespace vt {

/// The player's progress up the ladder of solo challenges.
struct SoloChallengeData : IChallengeContext {
    std::vector<std::shared_ptr<SoloStageData>> Stages;  ///< one per configured stage

    std::string GetHash() const override { return "SoloChallenge"; }
};

}  // namespace vt

#pragma once

#include <memory>
#include <string>

#include "social/IChallengeContext.h"

namespace vt {

struct SpeedHunterData;

/// The profile's entry for a time-trial room. The full state lies in a file of its own.
struct SpeedHunterBaseData : IChallengeContext, std::enable_shared_from_this<SpeedHunterBaseData> {
    std::string ID;        ///< the server's id of the room; empty while joining
    bool IsDebug = false;  ///< made by a debug build

    // Not stored.
    std::shared_ptr<SpeedHunterData> CachedData;

    std::string GetHash() const override { return ID; }

    /// The full state, which is loaded on first use.
    std::shared_ptr<SpeedHunterData> ToData();
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/date/DateTime.h"
#include "social/IChallengeContext.h"

namespace vt {

struct DailyStarsData;

/// The profile's entry for a daily stars challenge. The full state lies in a file of its own.
struct DailyStarsBaseData : IChallengeContext, std::enable_shared_from_this<DailyStarsBaseData> {
    int64_t ID = 0;           ///< also the challenge's end in Unix seconds; 0 until the server has answered
    int64_t FakeEndTime = 0;  ///< unused

    // Not stored.
    std::shared_ptr<DailyStarsData> CachedData;

    std::string GetHash() const override;

    /// On the player's clock; the zero date before joining. An id that is no date ends the player's challenge.
    DateTime EndTime() const;
    /// The full state, which is loaded on first use.
    std::shared_ptr<DailyStarsData> ToData();
};

}  // namespace vt

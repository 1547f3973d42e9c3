#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"

namespace vt {

/// One car that the player owns or an opponent drives, and how far it has been developed.
struct Card {
    static constexpr int64_t kNeverUsed = std::numeric_limits<int64_t>::max();

    MetaGame::ECard type = MetaGame::ECard::TRUE86;
    MetaGame::Rank rank = MetaGame::Rank::Tier1;  ///< never below the car's base rank
    int32_t level = 1;
    int64_t lastUse = kNeverUsed;  ///< stored date of its last race
    bool seen = false;
    int32_t upgrade = 0;          ///< upgrades bought
    std::vector<uint32_t> parts;  ///< ids of the installed ones among the profile's NParts

    // Not stored.
    std::optional<std::vector<uint32_t>> overrideParts;  ///< a part set that replaces `parts` for the coming race
    std::vector<UniAmount> ConvertedItems;               ///< what a duplicate was turned into, for display

    /// For a card that is about to be read from its stored form.
    Card() = default;

    const std::vector<uint32_t>& GetCurrentParts() const { return overrideParts ? *overrideParts : parts; }
};

}  // namespace vt

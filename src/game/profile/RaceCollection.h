#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/amounts/UniAmount.h"

namespace vt {

enum class RaceCollectionState : int32_t { Future, Won, Lost };

/// The rewards of the current or last league race, held until they are collected.
struct RaceCollection {
    RaceCollectionState state = RaceCollectionState::Future;
    std::vector<UniAmount> basic;    ///< paid whatever the result
    std::vector<UniAmount> win;      ///< paid on top for a win
    std::vector<UniAmount> pickups;  ///< collected on the track
    bool HCDrops = false;            ///< gems may drop in this race
    bool Magnet = false;

    void Reset() { *this = {}; }
    /// The total over the three lists.
    int32_t GetUniAmount(UniAmount::Type type, std::string_view id) const;
};

}  // namespace vt

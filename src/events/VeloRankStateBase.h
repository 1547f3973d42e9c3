#pragma once

#include <memory>
#include <string>

namespace vt {

struct VeloRankState;

/// The profile's entry for a week of the ranking event. The full state lies in a file of its own.
struct VeloRankStateBase : std::enable_shared_from_this<VeloRankStateBase> {
    std::string ID;  ///< the server's id of the week's group

    // Not stored.
    std::shared_ptr<VeloRankState> CachedData;

    virtual ~VeloRankStateBase() = default;

    /// The full state, which is loaded on first use.
    std::shared_ptr<VeloRankState> ToData();
};

}  // namespace vt

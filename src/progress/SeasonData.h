#pragma once

#include <cstdint>
#include <memory>

#include "framework/settings/MetaGame.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

/// One season of the server, and how far the player got in it.
struct SeasonData {
    uint32_t ID = 0;      ///< 0 until the server has named one
    int64_t EndTime = 0;  ///< stored date, on the player's local clock
    MetaGame::League MaxLeague = MetaGame::League::League1;

    static constexpr float kSecondsBetweenRequests = 10;
    /// Real time of the last request. It starts early enough to let the first one through.
    static inline float LastUpdateSeason = -kSecondsBetweenRequests;

    std::shared_ptr<SeasonData> Copy() const { return std::make_shared<SeasonData>(*this); }

    /// Asks the server which season it is, unless it was asked moments ago.
    static void UpdateSeasonInfo();
    /// Takes the server's reply into the current profile. Always true: the reply is used up.
    static bool SeasonInfoHandler(ByteView data);
    /// Starts the server's season, if the profile is still in another. A player in a season league drops a league, may
    /// collect its milestones again, and is told so.
    static void TransitionToNewSeason();

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <string>

namespace vt {

class GachaConfig;
struct GachaOtherCounters;

/// The player's place in the pity curves of the packs that share a counter id.
struct GachaCounters {
    std::string ID;
    int32_t Tier2 = 0;       ///< draws since the last B result
    int32_t Tier3 = 0;       ///< draws since the last A result
    int32_t Tier4 = 0;       ///< draws since the last S result
    int32_t Feat = 0;        ///< S results outside the featured groups since the last featured one
    int32_t Total = 0;       ///< draws ever made
    int32_t IsGetTier2 = 0;  ///< unused
    int32_t IsGetTier3 = 0;  ///< unused
    int32_t IsGetTier4 = 0;  ///< draws left on the S back-off curve

    // The current profile's records for a pack, which are made on first use.
    static GachaCounters& Get(const GachaConfig& pack);
    static GachaOtherCounters& GetOther(const GachaConfig& pack);
};

/// How much of a first-draws guarantee the player has used.
struct GachaOtherCounters {
    std::string ID;
    int32_t Guar = 0;  ///< S results drawn under the guarantee
};

}  // namespace vt

#pragma once

#include <cstdint>

namespace vt {

class GachaConfig;

/// Hands out draws of a pack that has been paid for: new cars and parts go into the profile, and a car that the player
/// owns already is turned into its rewards at once. Then every popup closes and the reveal shows what was drawn.
class PackGiveout {
public:
    static void Giveout(const GachaConfig& pack, int32_t count);
};

}  // namespace vt

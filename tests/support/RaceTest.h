#pragma once

#include "car/Car.h"
#include "game/profile/GamePlayer.h"
#include "race/ZoneRace.h"
#include "tests/support/GameTest.h"
#include "tests/support/RaceSession.h"

namespace vt {

/// The started game, with a player who can race the real zones.
///
///     Start({.mode = GameMode::SOLOTIME, .zone = MetaGame::Zone::Zone2, .context = stage});
///     Drive();
///     AwaitBooking();
class RaceTest : public GameTest, protected RaceSession {
protected:
    RaceTest() : RaceSession(engine) { player->Energy = kEnergy; }

private:
    static constexpr int kEnergy = 30;
};

}  // namespace vt

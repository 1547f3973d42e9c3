/*
 * Works out how much the player's opponent is to be weakened, and the extra seconds that go with
 * it. A league base and the terms for absence, low energy and win ratio are summed and clamped;
 * payment is added afterwards under a limit of its own, and a curve turns the result into seconds.
 */
#include <algorithm>

#include "framework/settings/LeagueProgress.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "race/ZoneRace.h"

namespace vt {

// A player who has been away, is short of energy, keeps losing or has paid meets a weaker opponent.
ZoneRace::TargetOpponent ZoneRace::GetTargetOpponent(bool report) {
    if (!Game::gamePlayer) {
        return {};
    }

    GamePlayer& player = *Game::gamePlayer;
    const LeagueProgress& table = *Game::leagueProgress;
    const LeagueProgressSet& league = *table.GetSet(player.League());

    // Energy counts from 1: with MaxEnergyEffect at 10, Energy 1 gives the whole weight, 6 gives
    // half and 11 or more gives none.
    const float spareEnergy = static_cast<float>(player.Energy - 1) / static_cast<float>(table.MaxEnergyEffect);
    const float base = league.BaseTargetOpponent * Game::DCbaseTO;
    const float idle =
        table.AfkTOWeight * std::min(player.AfkEffect / table.MaxAfkAccumulationHours, 1.0f) * Game::DCafkTO;
    const float energy = Game::DCenergyTO * table.EnergyTOWeight * (1 - std::min(spareEnergy, 1.0f));
    // Below half the races won this adds, above it subtracts: a ratio of 0.3 gives 0.2 of the
    // weight.
    const float win = (0.5f - player.WinRatio()) * table.WinrateTOWeight * Game::DCwinrateTO;
    const float sum = base + idle + energy + win + Game::DCgmTO;
    const float normal = Clamp(sum, 0, league.NormalTargetOpponentClamp);
    const float pay = std::min(player.SpendingRMBEffect / table.PaymentEffectLimit, 1.0f) * Game::DCpaymentTO;

    TargetOpponent target;
    // Payment can lift the value over the normal limit: a sum of 12 clamped to 8, plus 3, ends at
    // 10 if that is the payment limit.
    target.value = Clamp(normal + pay, 0, league.PaymentTargetOpponentClamp);
    target.extraSeconds = table.ExtraSecondsFromTargetOpponent.Evaluate(target.value) * Game::DCExtraSecControl;
    if (report) {
        target.trace = Format("TO:BL({0}){1:F1},", EnumName(player.League()), base) +
                       Format("Aw({0:F1}){1:F1},", player.AfkEffect, idle) +
                       Format("E({0}){1:F1},", player.Energy, energy) +
                       Format("W({0:F1}){1:F1},", player.WinRatio(), win) + Format("GM{0:F1},", Game::DCgmTO) +
                       Format("Norm({0:F1},{1:F1}){2:F1},", sum, league.NormalTargetOpponentClamp, normal) +
                       Format("P({0:F1}){1:F1},", player.SpendingRMBEffect, pay) +
                       Format("T{0:F1},{1:F1}", target.value, target.extraSeconds);
    }
    return target;
}

}  // namespace vt

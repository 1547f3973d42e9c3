#pragma once

#include <string_view>

namespace vt {

class GamePlayer;

/// Keeps the profile's activity log: one letter for each thing that moved the player's economy, newest first.
///
/// A letter may be followed by a value in brackets or by a repeat count, and a day's first entry by a line feed and the
/// day's stamp: "S(6)r3R\n(a0d)". The server reads this text, so the letters are fixed.
class CJLHHelper {
public:
    static constexpr int kNoValue = -1;

    static void Log(GamePlayer& player, char letter, int value = kNoValue);
    /// The oldest entries fall off the end.
    static void SetCJLH(GamePlayer& player, std::string_view text);
    /// Logs a change of the profile's gem value, in thousands.
    static void HandleGemValue(GamePlayer& player);

    static void Log_SingleCarGacha(GamePlayer& player, int value = kNoValue) { Log(player, 'g', value); }
    static void Log_SinglePartGacha(GamePlayer& player, int value = kNoValue) { Log(player, 'p', value); }
    static void Log_MultiCarGacha(GamePlayer& player, int value = kNoValue) { Log(player, 'G', value); }
    static void Log_MultiPartGacha(GamePlayer& player, int value = kNoValue) { Log(player, 'P', value); }
    static void Log_JoinChallenge(GamePlayer& player, int value = kNoValue) { Log(player, 'J', value); }
    static void Log_RaceWon(GamePlayer& player, int value = kNoValue) { Log(player, 'R', value); }
    static void Log_RaceLost(GamePlayer& player, int value = kNoValue) { Log(player, 'r', value); }
    static void Log_LeagueUp(GamePlayer& player, int value = kNoValue) { Log(player, 'L', value); }
    static void Log_LeagueDown(GamePlayer& player, int value = kNoValue) { Log(player, 'l', value); }
    static void Log_SpendIAP(GamePlayer& player, int value = kNoValue) { Log(player, 'S', value); }
    static void Log_BuyVarious(GamePlayer& player, int value = kNoValue) { Log(player, 's', value); }
    static void Log_Enhance44(GamePlayer& player, int value = kNoValue) { Log(player, 'E', value); }
    static void Log_EnhanceOthers(GamePlayer& player, int value = kNoValue) { Log(player, 'e', value); }
    static void Log_CarRankUp(GamePlayer& player, int value = kNoValue) { Log(player, 'U', value); }
    static void Log_CarUpgradeLevelUp(GamePlayer& player, int value = kNoValue) { Log(player, 'u', value); }
    static void Log_Fuse(GamePlayer& player, int value = kNoValue) { Log(player, 'm', value); }
    static void Log_CollectCar(GamePlayer& player, int value = kNoValue) { Log(player, 'C', value); }
    static void Log_CollectUni(GamePlayer& player, int value = kNoValue) { Log(player, 'c', value); }
    static void Log_GemValueUp(GamePlayer& player, int value = kNoValue) { Log(player, 'V', value); }
    static void Log_GemValueDown(GamePlayer& player, int value = kNoValue) { Log(player, 'v', value); }
    static void Log_CarReset(GamePlayer& player, int value = kNoValue) { Log(player, '@', value); }
};

}  // namespace vt

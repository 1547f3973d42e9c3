#include "framework/activitylog/CJLHHelper.h"

#include <algorithm>
#include <cmath>

#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/text/ParseNumber.h"

namespace vt {
namespace {

constexpr float kGemsPerStep = 1000;

// 11 January and 1 November give the same stamp. The server expects exactly this form.
std::string DayMark(DateTime day) {
    const std::string digits = fmt::format("{}{}{}", day.Year() % 100, day.Month(), day.Day());
    return fmt::format("\n({:x})", std::stoi(digits));
}

/// The log with its newest entry counted once more.
std::string Repeated(std::string_view log) {
    const size_t digitsEnd = std::min(log.find_first_not_of("0123456789", 1), log.size());
    const std::string_view digits = log.substr(1, digitsEnd - 1);
    const int64_t count = digits.empty() ? 1 : ParseNumber<int32_t>(digits).value_or(0);
    return fmt::format("{}{}{}", log.front(), count + 1, log.substr(digitsEnd));
}

}  // namespace

void CJLHHelper::Log(GamePlayer& player, char letter, int value) {
    try {
        const std::string entry = value == kNoValue ? std::string(1, letter) : fmt::format("{}({})", letter, value);
        const std::string& log = player.cjlh;
        const DateTime now = GamePlayer::Now();

        // The whole date is compared and not the day of the month alone, which would write no mark for entries a
        // month apart on the same day, nor for the first entry ever when it falls on a 1st, as an unset time does.
        if (DateTime::FromTicks(player.LastCJLHTime).Midnight() != now.Midnight()) {
            Console::Info("{}", now.Year() % 100);
            const std::string marked = entry + DayMark(now) + log;
            player.LastCJLHTime = now.Ticks();
            SetCJLH(player, marked);
        } else if (value == kNoValue && log.starts_with(letter) && !log.starts_with(entry + "(")) {
            SetCJLH(player, Repeated(log));
        } else {
            SetCJLH(player, entry + log);
        }
    } catch (const std::exception& error) {
        // The activity goes on whether or not it could be logged.
        LHelp::ThrowExceptionLater(error);
    }
}

void CJLHHelper::SetCJLH(GamePlayer& player, std::string_view text) {
    player.cjlh = std::string(text.substr(0, std::max(0, Game::MaxCJLH)));
}

void CJLHHelper::HandleGemValue(GamePlayer& player) {
    try {
        const int thousands = TruncateToInt(std::ceil(static_cast<float>(player.GetGemValue()) / kGemsPerStep));
        if (player.cjlhGVk >= 0 && thousands > player.cjlhGVk) {
            Log_GemValueUp(player, thousands);
        } else if (player.cjlhGVk >= 0 && thousands < player.cjlhGVk) {
            Log_GemValueDown(player, thousands);
        }
        player.cjlhGVk = thousands;
    } catch (const std::exception& error) {
        LHelp::ThrowExceptionLater(error);
    }
}

}  // namespace vt

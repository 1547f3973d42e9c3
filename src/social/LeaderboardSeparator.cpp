/*
 * Turns a separator's season key into a localized heading with its week and year. Assign passes
 * the key to SeasonOf, which needs nothing from the instance, and fills the text with the week
 * first and the year second.
 */
#include "social/LeaderboardSeparator.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/ParseNumber.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

constexpr std::string_view kSeasonMark = "season_";
/// A season's id is the year's last two digits and then the week's two.
constexpr int kWeeksPerId = 100;

}  // namespace

VT_CLASS(LeaderboardSeparator, MPBehaviour, text);

std::pair<int, int> LeaderboardSeparator::SeasonOf(const std::string& key) {
    std::string number = key;
    for (size_t at = number.find(kSeasonMark); at != std::string::npos; at = number.find(kSeasonMark)) {
        number.erase(at, kSeasonMark.size());
    }
    // "season_2403" leaves 2403, which gives week 3 and year 24; the year keeps two digits. A key
    // that is no number gives 0 for both.
    const int id = ParseNumber<int>(number).value_or(0);
    return {id % kWeeksPerId, id / kWeeksPerId};
}

void LeaderboardSeparator::Assign(std::shared_ptr<LeaderboardSeparatorData> separator) {
    MPBehaviourOf::Assign(separator);
    const auto [week, year] = SeasonOf(separator->data);
    SetText(text, Format(Game::localization->Get(Localization::EKey::SEASONSEPARATOR), week, year));
}

}  // namespace vt

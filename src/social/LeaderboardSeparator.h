#pragma once

#include "framework/component/MPBehaviourOf.h"
#include "social/LeaderboardData.h"

namespace vt {

class Text;

/// The heading of a group of rows on a board, such as "Week 3, 2024" above the best of that season.
class LeaderboardSeparator : public MPBehaviourOf<std::shared_ptr<LeaderboardSeparatorData>> {
public:
    Ref<Text> text;

    /// A separator of "season_2403" reads as week 3 of 2024.
    static std::pair<int, int> SeasonOf(const std::string& key);

    void Assign(std::shared_ptr<LeaderboardSeparatorData> separator) override;
    /// The board places its separators by their positions.
    void SiblingPosition(int /*i*/, int /*siblingOffset*/) override {}
};

}  // namespace vt

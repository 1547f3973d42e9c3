#pragma once

#include <memory>

#include "framework/component/MPBehaviour.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Text;
struct TrophyHuntWeek;

/// How much of one kind of reward the racer pass's sponsor track gives in a week: "x300". It hides itself when the
/// week gives none.
class RewardSummaryItem : public MPBehaviour {
public:
    Ref<Text> Count;
    UniAmount Type;  ///< the kind and id that are summed; the amount is unused

    void Bind(std::shared_ptr<TrophyHuntWeek> week);
    void SetCount(const UniAmount& total) const;

private:
    std::shared_ptr<TrophyHuntWeek> thw;
};

}  // namespace vt

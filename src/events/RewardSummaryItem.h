#pragma once

#include <memory>

#include "framework/component/MPBehaviour.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class Text;
struct TrophyHuntWeek;

/// One line of the sponsor pass offer: how much of one reward the sponsor track gives in a week. A line of a reward
/// that the week does not give is hidden.
class RewardSummaryItem : public MPBehaviour {
public:
    Ref<vt::Text> Count;
    UniAmount Type;  ///< the kind and id that are summed; its amount is unused

    void Bind(std::shared_ptr<TrophyHuntWeek> week);
    void SetCount(const UniAmount& sum);

private:
    std::shared_ptr<TrophyHuntWeek> thw;
};

}  // namespace vt

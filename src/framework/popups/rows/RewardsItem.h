#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Text;
class UniAmountUI;
struct MilestoneStep;

/// The rewards for a rank, or for a range of ranks, each on a copy of the UniAmountUI template below it.
class RewardsItem : public MPBehaviourOf<std::shared_ptr<MilestoneStep>> {
public:
    Ref<Text> NumberText;
    std::vector<Ref<UniAmountUI>> mItems;

    void Assign(std::shared_ptr<MilestoneStep> step) override;
};

}  // namespace vt

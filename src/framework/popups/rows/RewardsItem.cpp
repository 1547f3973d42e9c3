/*
 * Shows the ranks that a milestone step covers, and its rewards.
 */
#include "framework/popups/rows/RewardsItem.h"

#include "events/MilestoneConfig.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RewardsItem, MPBehaviour, NumberText, mItems);

void RewardsItem::Assign(std::shared_ptr<MilestoneStep> step) {
    MPBehaviourOf::Assign(step);

    // PreRequirement is the last rank before this range: 3 with a Requirement of 10 reads "4-10".
    // At 0 just the Requirement is shown.
    SetText(NumberText, step->PreRequirement > 0 ? Format("{0}-{1}", step->PreRequirement + 1, step->Requirement)
                                                 : std::to_string(step->Requirement));
    AssignSubArray(step->Rewards, mItems);
}

}  // namespace vt

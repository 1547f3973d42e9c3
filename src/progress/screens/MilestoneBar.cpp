/*
 * Draws single steps of a milestone bar into parts that belong to the calling view, holding no
 * state beyond references to its lists.
 */
#include "progress/screens/MilestoneBar.h"

#include <algorithm>
#include <string>

#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "platform/scene/Node.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

size_t MilestoneBar::Steps() const {
    // The shortest list sets the limit.
    return std::min({rewards.size(), sliders.size(), milestones.size(), locks.size(), claimed.size(), badges.size()});
}

// Indexes the lists unchecked, so step must be below Steps().
void MilestoneBar::Show(size_t step, const Step& shown) const {
    sliders[step]->SetMin(shown.from);
    sliders[step]->SetMax(shown.to);
    sliders[step]->SetValue(shown.value);
    SetText(milestones[step], std::to_string(shown.milestone));
    if (shown.reward) {
        rewards[step]->Assign(*shown.reward);
    }
    SetActiveIfNeeded(locks[step], shown.locked);
    SetActiveIfNeeded(claimed[step], shown.claimed);
    SetActiveIfNeeded(badges[step], shown.badged);
}

}  // namespace vt

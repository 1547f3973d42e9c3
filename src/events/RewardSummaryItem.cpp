#include "events/RewardSummaryItem.h"

#include "events/TrophyHuntSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RewardSummaryItem, MPBehaviour, Count, Type);

void RewardSummaryItem::Bind(std::shared_ptr<TrophyHuntWeek> week) {
    thw = std::move(week);
    UniAmount total = Type;
    total.amount = 0;
    if (thw) {
        for (const std::shared_ptr<TrophyHuntStep>& step : thw->Steps) {
            // The first step's plate counts, where it stands in for the step's own reward.
            const UniAmount& sponsor = step->GetSponsor();
            if (sponsor.type == Type.type && sponsor.id == Type.id) {
                total.amount += sponsor.amount;
            }
        }
    }
    SetCount(total);
}

void RewardSummaryItem::SetCount(const UniAmount& total) const {
    SetActiveIfNeeded(GetNode(), total.amount > 0);
    if (total.amount > 0) {
        SetText(Count, "x" + std::to_string(total.amount));
    }
}

}  // namespace vt

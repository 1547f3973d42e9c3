#include "events/RewardSummaryItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "events/TrophyHuntSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RewardSummaryItem, MPBehaviour, Count, Type);

void RewardSummaryItem::Bind(std::shared_ptr<TrophyHuntWeek> week) {
    thw = std::move(week);
    UniAmount sum = Type;
    int64_t total = 0;
    if (thw) {
        for (const std::shared_ptr<TrophyHuntStep>& step : thw->Steps) {
            // The step's offer, so that a first step counts the plate while the player is still to win it.
            const UniAmount& sponsor = step->GetSponsor();
            total += sponsor.IsSameType(Type) ? sponsor.amount : 0;
        }
    }
    sum.amount = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    SetCount(sum);
}

void RewardSummaryItem::SetCount(const UniAmount& sum) {
    GetNode().SetActive(sum.amount > 0);
    if (sum.amount > 0) {
        SetText(Count, "x" + std::to_string(sum.amount));
    }
}

}  // namespace vt

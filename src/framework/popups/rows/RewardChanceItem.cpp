/*
 * Shows one wheel prize with its chance as a percentage.
 */
#include "framework/popups/rows/RewardChanceItem.h"

#include "events/BigEventConfig.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(RewardChanceItem, MPBehaviour, Reward, ChanceText);

void RewardChanceItem::Assign(std::shared_ptr<LuckyWheelTier> tier) {
    MPBehaviourOf::Assign(tier);

    Reward->Assign(tier->Reward);
    // DisplaysChance is a fraction: 0.125 reads "12.5%" and 0.5 reads "50%", with at most two
    // decimals and no trailing zeros.
    SetText(ChanceText, Format("{0:0.##}%", tier->DisplaysChance * 100));
}

}  // namespace vt

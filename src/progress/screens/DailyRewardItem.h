#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Text;
class UniAmountUIGroup;
struct DailyRewardData;

/// One day of the seven-day login calendar. A tap claims it once it is unlocked.
class DailyRewardItem : public MPBehaviourOf<std::shared_ptr<DailyRewardData>> {
public:
    Ref<Text> TitleText;
    Ref<Node> Badge;
    Ref<Node> ClaimedBadge;
    Ref<Node> LockedBadge;
    Ref<UniAmountUIGroup> Items;

    void Assign(std::shared_ptr<DailyRewardData> day) override;

    void OnClick();
};

}  // namespace vt

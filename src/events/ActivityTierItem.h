#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Text;
class UniAmountUI;
struct ActivityTier;

/// A tier of a spending activity: its rewards, what it asks, and a claim or a way to the shop. It needs the tier's
/// run-time links.
class ActivityTierItem : public MPBehaviourOf<std::shared_ptr<ActivityTier>> {
public:
    Ref<UniAmountUI> SingleReward;            ///< for a tier of one reward
    std::vector<Ref<UniAmountUI>> RewardUIs;  ///< for the others, in order
    Ref<Text> PriceText;
    Ref<Node> ClaimedObject;
    Ref<Node> ClaimButton;
    Ref<Node> GoToButton;
    Ref<Text> ToGoText;

    void Assign(std::shared_ptr<ActivityTier> tier) override;

    void Claim();
    void GoTo();

private:
    void ShowRewards(const ActivityTier& tier) const;
    void ShowState(const ActivityTier& tier) const;
};

}  // namespace vt

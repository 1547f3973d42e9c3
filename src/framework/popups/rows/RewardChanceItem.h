#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Text;
class UniAmountUI;
struct LuckyWheelTier;

/// A prize of the wheel, with its chance.
class RewardChanceItem : public MPBehaviourOf<std::shared_ptr<LuckyWheelTier>> {
public:
    Ref<UniAmountUI> Reward;
    Ref<Text> ChanceText;

    void Assign(std::shared_ptr<LuckyWheelTier> tier) override;
};

}  // namespace vt

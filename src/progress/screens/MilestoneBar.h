#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

namespace vt {

class Node;
class Slider;
class Text;
class UniAmountUI;
struct UniAmount;

/// A bar of milestones drawn from a view's parts, each list holding one part a step.
struct MilestoneBar {
    /// What one step shows: the stretch of the bar it fills, its number, its reward and its state.
    struct Step {
        float from = 0;
        float to = 0;
        float value = 0;
        int32_t milestone = 0;
        const UniAmount* reward = nullptr;  ///< none leaves the reward as it was drawn
        bool locked = false;
        bool claimed = false;
        bool badged = false;  ///< ready to be collected
    };

    const std::vector<Ref<UniAmountUI>>& rewards;
    const std::vector<Ref<Slider>>& sliders;
    const std::vector<Ref<Text>>& milestones;
    const std::vector<Ref<Node>>& locks;
    const std::vector<Ref<Node>>& claimed;
    const std::vector<Ref<Node>>& badges;

    /// How many steps the bar has every part for.
    size_t Steps() const;
    void Show(size_t step, const Step& shown) const;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"

namespace vt {

class Image;
class Text;

/// A stat's name and the sum of what a collection of parts adds to it.
using PartStatSum = MultiAssignment<std::string, int32_t>;

/// One line of a sum of part bonuses: "Top speed +24".
class PartSummaryItem final : public MPBehaviourOf<PartStatSum> {
public:
    Ref<Image> Icon;
    Ref<Text> Property;
    Ref<Text> Value;

    void Assign(PartStatSum sum) override;
};

/// Sums of part bonuses, one line each, below the section's first `Offset` children.
class PartModifierSection final : public MPBehaviourOf<std::vector<PartStatSum>> {
public:
    int32_t Offset = 0;

    void Assign(std::vector<PartStatSum> sums) override;

private:
    std::vector<Ref<PartSummaryItem>> items;
};

}  // namespace vt

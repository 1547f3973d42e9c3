#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class MilestoneItem;
class Rect;
class Text;
struct MilestoneStep;

using MilestoneSteps = std::vector<std::shared_ptr<MilestoneStep>>;

/// A run of milestone rows on one panel. The betting event's repeating steps get a title above their panel, with the
/// medals from which they repeat.
class MilestoneItemGroup : public MPBehaviourOf<MilestoneSteps> {
public:
    Ref<Rect> BG;          ///< the panel behind the rows, the group's first child
    Ref<Rect> TitleBlock;  ///< the title over the repeating rows, the second child
    Ref<Text> TitleText;
    Ref<Text> ExtraText;                    ///< where the repetition starts
    std::vector<Ref<MilestoneItem>> Items;  ///< copies of the row template below

    void Assign(MilestoneSteps steps) override;

private:
    std::optional<float> bgTop;  ///< the panel's top offset as laid out, once read
};

}  // namespace vt

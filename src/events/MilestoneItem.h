#pragma once

#include <memory>
#include <vector>

#include "events/MilestoneConfig.h"
#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Slider;
class Sprite;
class Text;
class UIHighlightable;
class UniAmountUIGroup;

/// The row of one milestone. A tap collects it, once.
class MilestoneItem : public MPBehaviourOf<std::shared_ptr<MilestoneStep>> {
public:
    EMilestoneType MilestoneType = EMilestoneType::ZoneList;
    Ref<Image> BG;
    Ref<Image> Glow;
    Ref<Text> RequirementText;
    Ref<UniAmountUIGroup> Rewards;
    Ref<Node> Badge;
    OptionalRef<Node> Locked;
    Ref<Node> Collected;
    Ref<Node> Line;
    Ref<UIHighlightable> Highlight;
    Color NormalBGColor;
    Color CollectedBGColor;
    // The medal rows' own parts.
    OptionalRef<Text> Title;
    OptionalRef<Slider> Progress;
    std::vector<Ref<Sprite>> BGSprites;  ///< normal, special and repeating steps

    void Assign(std::shared_ptr<MilestoneStep> step) override;

    bool CanCollect() const;
    void OnClick();

private:
    void ShowTrophies(const MilestoneStep& step);
    /// The betting event's medal milestones.
    void ShowMedals(const MilestoneStep& step);
    void ShowState(const MilestoneStep& step) const;
    bool ShowsLocked() const;

    int64_t OwnRequirement = 0;  ///< what the player held when the row was drawn
};

}  // namespace vt

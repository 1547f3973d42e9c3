#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Text;
class UniAmountUIGroup;
struct SoloLevel;

/// One level of a stage in the stage popup: its goal, its reward, and whether it is beaten and collected.
class SoloStageUI : public MPBehaviourOf<std::shared_ptr<SoloLevel>> {
public:
    Ref<Text> Desc;
    Ref<Image> Star;
    Ref<Image> BG;
    Ref<UniAmountUIGroup> Rewards;
    Ref<Node> Badge;  ///< collected
    Color NormalColor;
    Color AchievedColor;

    void Assign(std::shared_ptr<SoloLevel> level) override;
    void BindState(bool hasStar, bool hasBadge) const;
};

}  // namespace vt

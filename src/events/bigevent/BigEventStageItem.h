#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Text;
struct BEStageData;

/// A stage on the big event's ladder: its number and track, and the best run, the tokens that wait, or the lock.
class BigEventStageItem : public MPBehaviourOf<std::shared_ptr<BEStageData>> {
public:
    Ref<Text> StageText;
    Ref<Image> TrackImage;
    std::vector<Ref<Image>> Greyable;        ///< dimmed while the stage is locked
    std::vector<Ref<Image>> GradientImages;  ///< the same, in the gradient's colours
    Ref<Node> Badge;
    Ref<Node> CollectGroup;
    Ref<Node> CounterGroup;
    Ref<Text> CounterText;
    Ref<Node> LockGroup;
    Color NormalColor{1, 1, 1, 1};
    Color GreyoutColor{0.45f, 0.45f, 0.5f, 1};
    Color GradientColor{1, 1, 1, 1};
    Color GreyGradientColor{0.45f, 0.45f, 0.5f, 1};

    void Assign(std::shared_ptr<BEStageData> stage) override;

    void OnClick();

private:
    void Paint(Color plain, Color gradient) const;
};

}  // namespace vt

#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class GamePlayer;
class Image;
class Text;
class UniAmountUI;
struct GrowthFundStep;

/// One step of the growth fund, or of the big event's pass, with the reward of each track and its claim button.
class GrowthFundStepItem : public MPBehaviourOf<std::shared_ptr<GrowthFundStep>> {
public:
    Ref<Text> NumberText;
    OptionalRef<Node> FullMiddleLine;
    OptionalRef<Node> HalfMiddleLine;
    OptionalRef<Node> DashedMiddleLine;

    Ref<Image> Level0BG;
    Ref<UniAmountUI> Level0Reward;
    OptionalRef<Node> Level0Locked;
    Ref<Node> Level0Claimed;
    Ref<Node> Level0Badge;
    Ref<Image> Level1BG;
    Ref<UniAmountUI> Level1Reward;
    Ref<Node> Level1Locked;
    Ref<Node> Level1Claimed;
    Ref<Node> Level1Badge;
    OptionalRef<Image> Level2BG;  ///< rows of the event's pass have two tracks
    OptionalRef<UniAmountUI> Level2Reward;
    OptionalRef<Node> Level2Locked;
    OptionalRef<Node> Level2Claimed;
    OptionalRef<Node> Level2Badge;
    float DisabledBGAlpha = 0.3f;

    void Assign(std::shared_ptr<GrowthFundStep> step) override;

    void ClaimLevel0();
    void ClaimLevel1();
    void ClaimLevel2();
    void ClaimLevel0Event();
    void ClaimLevel1Event();

    void SetAlpha(const Ref<Image>& image, bool enabled) const;

private:
    void ShowUnreached() const;
    void ShowLines(const GrowthFundStep& step) const;
    bool IsReached(const GrowthFundStep& step, GamePlayer& player) const;
    /// Claims a track's reward, or says why it cannot.
    void Claim(int track, bool isEvent);
};

}  // namespace vt

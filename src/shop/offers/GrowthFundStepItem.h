#pragma once

#include <array>
#include <memory>
#include <optional>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Box2.h"

namespace vt {

class GamePlayer;
class Image;
class Text;
class UniAmountUI;
struct GrowthFundStep;

/// One step of the growth fund, or of the big event's pass, with the reward of each track and its claim button.
/// A claimed reward of the pass is marked over its picture or plate only; elsewhere the mark covers what content says.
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
    /// Where content laid a mark out, to go back to over a reward that it covers as it is.
    struct Placement {
        Box2 anchors;
        Vec2 pivot;
        Vec2 at;
        Vec2 sizeDelta;
    };

    void ShowUnreached() const;
    /// Lays an event step's claimed mark over its reward's plate, or over its picture when that is no currency's.
    void CoverReward(int track, const Ref<Node>& claimed, const UniAmountUI& reward, bool isEvent);
    void ShowLines(const GrowthFundStep& step) const;
    bool IsReached(const GrowthFundStep& step, GamePlayer& player) const;
    /// Claims a track's reward, or says why it cannot.
    void Claim(int track, bool isEvent);

    std::array<std::optional<Placement>, 2> claimedAsLaidOut;  ///< of tracks 0 and 1
};

}  // namespace vt

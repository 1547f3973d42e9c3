#pragma once

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Button;
class CountdownUI;
class DailyStarsConfig;
class Image;
class Text;

/// The daily stars challenge's card on the challenges page: whether today's race waits, runs or is over, the player's
/// place, and a badge while milestones wait to be collected. A tap opens the challenge.
class DailyStarsOfferItem : public MPBehaviourOf<Ref<DailyStarsConfig>> {
public:
    Ref<Button> Button;
    Ref<Node> NoConnection;
    Ref<Node> Lock;
    Ref<Node> Badge;
    Ref<Image> LockIcon;
    Ref<Image> LockBanner;
    Ref<Text> LockText;
    Ref<Image> BGImg;
    Ref<CountdownUI> Timer;
    Ref<Node> RankBadge;
    Ref<Text> BadgeText;
    Ref<Node> StatusUnstarted;
    Ref<Node> StatusOngoing;
    Ref<Node> StatusFinish;

    void Assign(Ref<DailyStarsConfig> config) override;
    void OnClick();

    /// A milestone of the player's challenge waits to be collected.
    static bool ShouldBeBadged();

private:
    void ShowLock(const DailyStarsConfig& config) const;
};

}  // namespace vt

#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "platform/core/math/Color.h"

namespace vt {

class Animator;
class Image;
class Text;
class UniAmountUI;
struct TrophyHuntStep;

/// A step of the racer pass: its free reward, its sponsor reward, and the badge of its number. Its animator has the
/// bools "Glowing" (something on the row can be claimed), "Nudge" (the sponsor reward waits for the sponsor pass) and
/// the trigger-like bool "Unlock". Each side lights its own glow, so that the glow frames the reward that can be
/// claimed.
class TrophyHuntItem : public MPBehaviourOf<std::shared_ptr<TrophyHuntStep>> {
public:
    Ref<UniAmountUI> UndergroundReward;
    Ref<Node> UndergroundCollected;
    Ref<Image> UndergroundBG;
    Color UndergroundEnabled;
    Color UndergroundDisabled;
    Color UndergroundClaimed;
    OptionalRef<Node> UndergroundGlow;  ///< lit while the free reward can be claimed

    Ref<UniAmountUI> SponsorReward;
    Ref<Node> SponsorCollected;
    Ref<Node> SponsorBlocked;
    Ref<Node> SponsorBlockCover;
    Ref<Node> SponsorLocked;
    Ref<Image> SponsorBG;
    Color SponsorEnabled;
    Color SponsorDisabled;
    Color SponsorClaimed;
    OptionalRef<Node> SponsorGlow;  ///< lit while the sponsor reward can be claimed

    Ref<Text> BadgeNumber;
    Ref<Image> BadgeImage;
    Ref<Node> TokenBadge;
    Ref<Image> BG;
    Color BGEnabled;
    Color BGDisabled;
    Ref<Animator> Animator;

    bool ShowLocked = false;  ///< drawn as not reached, while the popup's unlock shows it being reached
    bool IsGlowing = false;   ///< something on the row can be claimed

    void Assign(std::shared_ptr<TrophyHuntStep> step) override;

    void CollectUnderground();
    void CollectSponsor();
    /// A rewarded advert started from this row has been watched.
    void EarnByAd();
    void PlayUnlock();

private:
    /// Lights the glow of each side whose reward a reached step lets the player claim.
    bool LightGlows(bool isReached);
};

}  // namespace vt

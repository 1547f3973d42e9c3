#pragma once

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Button;
class CountdownUI;
class Image;
class SpeedHunterConfig;
class Text;

/// The time-trial rooms' card on the challenges page: a ticket buys a place in a room; while the player has one, the
/// card tells whether it runs or is over, and the player's place. A tap joins a room, or opens the player's.
class SpeedHunterOfferItem : public MPBehaviourOf<Ref<SpeedHunterConfig>> {
public:
    Ref<Button> Button;
    Ref<Node> NoConnection;
    Ref<Node> Lock;
    Ref<Image> LockIcon;
    Ref<Image> LockBanner;
    Ref<Text> LockText;
    Ref<Node> Badge;
    Ref<CountdownUI> Timer;
    Ref<Node> RankBadge;
    Ref<Text> RankText;
    Ref<Node> StatusUnstarted;
    Ref<Node> StatusOngoing;
    Ref<Node> StatusFinish;

    /// The player has a room.
    static bool IsActive();

    void Assign(Ref<SpeedHunterConfig> config) override;
    void OnClick();
    /// Pays a ticket for a place in a new room, or offers tickets when there is none.
    void Join();
    void View();
    void ConnectionNotReady();

private:
    void ShowRoom();
    void ShowLock(const SpeedHunterConfig& config) const;
};

}  // namespace vt

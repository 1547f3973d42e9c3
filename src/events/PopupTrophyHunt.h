#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Animator;
class Canvas;
class GamePlayer;
class Image;
class ScrollArea;
class Text;
class TrophyHuntItem;

/// The racer pass: the week, the sponsor pass, and the ladder of steps with their rewards on both tracks. Steps that
/// were reached since the player last looked are unlocked before the player's eyes, in time with the separator's
/// animation, which calls SeparatorAnimTrigger; its animator has the bools "Animating" and "Shown".
class PopupTrophyHunt : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupTrophyHunt> singleton;
    PopupCapability<PopupTrophyHunt> popup;

    Ref<Text> Timeplan;
    Ref<Node> SubscribeGroup;
    Ref<Node> SubscribedGroup;
    Ref<Node> SubscriptionInfoGroup;
    Ref<Node> PurchasedGroup;
    Ref<Node> IAPLessInfoGroup;
    Ref<Node> Loading;
    Ref<ScrollArea> Scroll;
    Ref<Node> Separator;
    Ref<Animator> SeparatorAnimator;
    std::vector<Ref<Canvas>> AdditionalCanvases;  ///< enabled when the popup shows
    std::vector<Ref<Node>> SlotParents;
    std::vector<Ref<Node>> FilledSlots;
    Ref<Node> CompletedGroup;
    Ref<Node> CounterGroup;
    Ref<Image> Stage;
    Ref<Text> StageText;

    float StartingScrollPos = 0.5f;
    float AnimScrollMinTime = 1;         ///< seconds
    float AnimScrollTimePerItem = 0.2f;  ///< seconds

    std::vector<Ref<TrophyHuntItem>> items;
    bool Animating = false;
    bool SeparatorAnimTriggered = false;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// Whether steps were reached in this week since the player last saw the ladder.
    static bool ShouldAnimateUnlock();
    /// The tokens that the player last saw.
    static int32_t PreviousTokens();

    void Subscibe();
    void Subscribed();
    void SubscriptionInfo();
    void SkipByGems();
    void OnCollectAll();
    void OnPurchased();
    void SeparatorAnimTrigger() { SeparatorAnimTriggered = true; }
    void OnClose();

private:
    void ScrollToCurrent();
    void HideDelegate();
    Routine ScrollToCurrentCo();
    Routine TimeTick();

    void DrawSponsorGroups(const GamePlayer& player);
    void DrawStage(const GamePlayer& player);
    /// Behind the last of the first `reached` rows.
    void PlaceSeparator(int32_t reached, bool shown);
    /// 1 at the top, 0 at the bottom.
    float GetSeparatorScrollPos(bool toSeparator) const;
    /// How far down the content the middle of the node lies, as a share of the distance that the content scrolls.
    float DepthOf(const Node& node) const;
    void RememberSeen() const;

    bool ticking = false;
};

}  // namespace vt

/*
 * Draws one step of the growth fund or of the event's pass and pays out its tracks. Both kinds run
 * through the same code: StateOf maps a step and a track to a claim word, a bit in it and whether
 * the track is bought, and drawing and claiming both start from that. Assign has two outcomes, a
 * dimmed row for a step not reached and a full one with marks for a reached step. Claim repeats
 * these tests at the tap and then sets the bit that the next draw reads.
 */
#include "shop/offers/GrowthFundStepItem.h"

#include <initializer_list>

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Shapes.h"
#include "platform/ui/graphics/Text.h"
#include "shop/GrowthFundSettings.h"

namespace vt {
namespace {

using enum Localization::EKey;

/// The bits of a track's claims, and whether it may be claimed at all.
struct TrackState {
    // Points into the player, so a state must not outlive the player it was made from.
    uint64_t* claimed;  ///< none for the third track of the event's pass, which it lacks
    bool bought;
    int32_t bit;

    bool IsClaimed() const { return claimed != nullptr && GamePlayer::IsBit(*claimed, bit); }
};

// Event steps take their bit from Idx and fund steps from League, each in its own claim words.
// Track 0 counts as bought in both, which makes it the free one. Any track other than 0 or 1 is
// handled as track 2.
TrackState StateOf(GamePlayer& player, const GrowthFundStep& step, int track) {
    if (step.IsEvent) {
        switch (track) {
            case 0:
                return {&player.EventPassClaim0, true, step.Idx};
            case 1:
                return {&player.EventPassClaim1, player.EventPass1, step.Idx};
            default:
                return {nullptr, player.GFIAP_L2, step.Idx};
        }
    }
    const auto bit = static_cast<int32_t>(step.League);
    switch (track) {
        case 0:
            return {&player.GFClaimed_L0, true, bit};
        case 1:
            return {&player.GFClaimed_L1, player.GFIAP_L1, bit};
        default:
            return {&player.GFClaimed_L2, player.GFIAP_L2, bit};
    }
}

const UniAmount& RewardOf(const GrowthFundStep& step, int track) {
    return track == 0 ? step.Level0 : track == 1 ? step.Level1 : step.Level2;
}

/// Where a rectangle lies in a node above it, by how the rectangles are placed: a button on the way that a press has
/// shrunk for a moment does not move it.
Box2 PlacedIn(const Rect& rect, const Node& space) {
    Box2 box = rect.Box();
    for (Ref<Node> node = rect.GetNode(); node && node.Get() != &space; node = node->Parent()) {
        const Vec2 at = node->LocalPosition();
        box = {box.min + at, box.max + at};
    }
    return box;
}

/// The plate, or the picture that is not a currency's, which an event step's claimed mark lies over.
std::optional<Box2> CoveredPart(const UniAmountUI& reward, const Node& space) {
    // An active plate wins over the picture, whatever the reward's type.
    if (reward.PlateParent && reward.PlateParent->GetNode().IsActive()) {
        return PlacedIn(*reward.PlateParent, space);
    }
    const Ref<Image> icon = reward.Icon;
    // Without a drawn picture of a non-currency reward there is nothing to fit the mark to, and
    // CoverReward uses the layout from content.
    if (!reward.IsAssigned() || reward.AssignedTo().type == UniAmount::Type::CURRENCY || !icon || !icon->IsEnabled() ||
        !icon->GetSprite()) {
        return std::nullopt;
    }
    const Rect& rect = icon->GetRect();
    const Box2 box = PlacedIn(rect, space);
    // Fitted by the sprite's size, since the picture need not fill its rectangle.
    return FitInside(box, icon->GetSprite()->Size(), rect.Pivot());
}

}  // namespace

VT_CLASS(GrowthFundStepItem, MPBehaviour, NumberText, FullMiddleLine, HalfMiddleLine, DashedMiddleLine, Level0BG,
         Level0Reward, Level0Locked, Level0Claimed, Level0Badge, Level1BG, Level1Reward, Level1Locked, Level1Claimed,
         Level1Badge, Level2BG, Level2Reward, Level2Locked, Level2Claimed, Level2Badge, DisabledBGAlpha);
VT_METHODS(GrowthFundStepItem, ClaimLevel0, ClaimLevel1, ClaimLevel2, ClaimLevel0Event, ClaimLevel1Event);

void GrowthFundStepItem::Assign(std::shared_ptr<GrowthFundStep> step) {
    MPBehaviourOf::Assign(step);
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!step || !player) {
        return;
    }

    // Leagues count from 0 in code and from 1 on screen, so league 0 shows as 1.
    SetText(NumberText, std::to_string(step->IsEvent ? step->OtherRequirement : static_cast<int>(step->League) + 1));
    // Rewards are drawn even for a step not reached, and before CoverReward, which reads their
    // plate and picture.
    Level0Reward->Assign(step->Level0);
    Level1Reward->Assign(step->Level1);
    if (Level2Reward) {
        Level2Reward->Assign(step->Level2);
    }

    if (!IsReached(*step, *player)) {
        ShowUnreached();
        return;
    }

    SetAlpha(Level0BG, true);
    SetAlpha(Level1BG, true);
    if (Level2Reward) {
        SetAlpha(Level2BG, true);
    }
    const auto marks = [&](int track, const Ref<Node>& locked, const Ref<Node>& claimed, const Ref<Node>& badge) {
        const TrackState state = StateOf(*player, *step, track);
        const bool isClaimed = state.IsClaimed();
        // The three conditions leave one mark per track: claimed if the bit is set, otherwise the
        // badge if bought, otherwise the lock. Track 0 is always bought and so never locked.
        SetActiveIfNeeded(locked, track != 0 && !state.bought && !isClaimed);
        SetActiveIfNeeded(claimed, isClaimed);
        SetActiveIfNeeded(badge, state.bought && !isClaimed);
    };
    marks(0, Level0Locked, Level0Claimed, Level0Badge);
    marks(1, Level1Locked, Level1Claimed, Level1Badge);
    if (Level2Reward) {
        marks(2, Level2Locked, Level2Claimed, Level2Badge);
    }
    CoverReward(0, Level0Claimed, *Level0Reward, step->IsEvent);
    CoverReward(1, Level1Claimed, *Level1Reward, step->IsEvent);
    ShowLines(*step);
}

// Rows can be given another step, so the mark must be able to go both ways: moved over an event
// reward, or put back where content had it. The saved layouts cover tracks 0 and 1, and at()
// throws for another track.
void GrowthFundStepItem::CoverReward(int track, const Ref<Node>& claimed, const UniAmountUI& reward, bool isEvent) {
    const Ref<Node> space = claimed->Parent();
    if (!space) {
        return;
    }
    Rect& mark = *claimed->Get<Rect>();
    std::optional<Placement>& laidOut = claimedAsLaidOut.at(track);
    const std::optional<Box2> covered = isEvent ? CoveredPart(reward, *space) : std::nullopt;
    if (!covered) {
        // Nothing saved means that the mark was never moved and is still where content put it.
        if (laidOut) {
            mark.SetAnchors(laidOut->anchors);
            mark.SetPivot(laidOut->pivot);
            mark.SetAnchoredPosition(laidOut->at);
            mark.SetSizeDelta(laidOut->sizeDelta);
        }
        return;
    }

    // Saved once, before the first move. Saving on a later call would record the moved mark as the
    // original layout.
    if (!laidOut) {
        laidOut = Placement{mark.Anchors(), mark.Pivot(), mark.AnchoredPosition(), mark.SizeDelta()};
    }
    // Anchored at the middle of the space, whose own box has its pivot at the origin.
    const Box2 spaceBox = space->Get<Rect>()->Box();
    mark.SetAnchors({Vec2(0.5f), Vec2(0.5f)});
    mark.SetPivot(Vec2(0.5f));
    // The covered box is measured from the space's pivot, but the anchored position from its
    // middle. With a space from (0, -100) to (200, 0), the middle is (100, -50), and a cover
    // centred at (100, -20) gives (0, 30).
    mark.SetAnchoredPosition(covered->Center() - spaceBox.Center());
    // Both anchors are the same point, so the size delta is the full size of the mark.
    mark.SetSizeDelta(covered->Size());
}

// Meeting the requirement exactly is enough for both kinds of step.
bool GrowthFundStepItem::IsReached(const GrowthFundStep& step, GamePlayer& player) const {
    return step.IsEvent ? player.Event1 >= step.OtherRequirement : player.HighestLeague() >= step.League;
}

// Clears what an earlier step may have left on the row, third track included.
void GrowthFundStepItem::ShowUnreached() const {
    SetAlpha(Level0BG, false);
    SetAlpha(Level1BG, false);
    SetAlpha(Level2BG, false);
    for (const Ref<Node>& mark :
         std::initializer_list<Ref<Node>>{Level0Locked, Level0Claimed, Level0Badge, Level1Locked, Level1Claimed,
                                          Level1Badge, Level2Locked, Level2Claimed, Level2Badge}) {
        SetActiveIfNeeded(mark, false);
    }
    SetActiveIfNeeded(FullMiddleLine, false);
    SetActiveIfNeeded(HalfMiddleLine, false);
    SetActiveIfNeeded(DashedMiddleLine, true);
}

// The first step has no step before it to join, so it gets the half line.
void GrowthFundStepItem::ShowLines(const GrowthFundStep& step) const {
    SetActiveIfNeeded(FullMiddleLine, !step.IsFirst);
    SetActiveIfNeeded(HalfMiddleLine, step.IsFirst);
    SetActiveIfNeeded(DashedMiddleLine, false);
}

void GrowthFundStepItem::SetAlpha(const Ref<Image>& image, bool enabled) const {
    if (image) {
        image->SetAlpha(enabled ? 1 : DisabledBGAlpha);
    }
}

// This and the next four pass a track index and whether the tap came from a pass row. The flag
// picks the wording of messages, while the claim itself follows the step's own IsEvent.
void GrowthFundStepItem::ClaimLevel0() {
    Claim(0, false);
}

void GrowthFundStepItem::ClaimLevel1() {
    Claim(1, false);
}

void GrowthFundStepItem::ClaimLevel2() {
    Claim(2, false);
}

void GrowthFundStepItem::ClaimLevel0Event() {
    Claim(0, true);
}

void GrowthFundStepItem::ClaimLevel1Event() {
    Claim(1, true);
}

void GrowthFundStepItem::Claim(int track, bool isEvent) {
    const std::shared_ptr<GrowthFundStep> step = AssignedTo();
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!step || !player) {
        return;
    }

    // The state points into the player, which the local shared pointer keeps alive until the bit
    // is written.
    const TrackState state = StateOf(*player, *step, track);
    if (state.claimed == nullptr) {
        return;
    }
    if (state.IsClaimed()) {
        ToastSystem::Show(ALREADYCOLLECTEDHUNT);
        return;
    }
    // Reach is tested before purchase, so a locked track of a distant step names the league to get
    // to and not the purchase. League 4 is named as 5.
    if (!IsReached(*step, *player)) {
        const std::string league = Format(TextOf(LEAGUENUMBER_0NUMBER), static_cast<int>(step->League) + 1);
        ToastSystem::Show(isEvent ? TextOf(LOCKED) : Format(TextOf(UNLOCKSAT), league));
        return;
    }
    if (!state.bought) {
        ToastSystem::Show(TextOf(isEvent ? BIGEVENTPASSLOCKEDTOAST : GROWTHFUNDLOCKEDTOAST));
        return;
    }

    player->AddActionCounter(1);
    *state.claimed = GamePlayer::SetBit(*state.claimed, state.bit);
    // The bit is already set here, so the step reads as claimed while its reward is handed out.
    // The change is announced last, when both are done.
    UniAmount::ExpandAndCollect({RewardOf(*step, track)});
    NotifyChange(player);
}

}  // namespace vt

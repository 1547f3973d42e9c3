/*
 * Draws the weekly ladder of token steps with its pass offers, and replays the unlocking of steps
 * reached since the player last looked. Assign draws the resting state and sets the delegates;
 * showing the popup then starts ScrollToCurrentCo, which compares the remembered tokens with the
 * current ones and animates the difference. While Animating is set, Assign redraws nothing, so the
 * one-second tick cannot disturb the replay. Both the end of that routine and the hiding of the
 * popup store what was seen and clear the flag.
 */
#include "events/PopupTrophyHunt.h"

#include <algorithm>

#include "events/TrophyHuntClaims.h"
#include "events/TrophyHuntItem.h"
#include "events/TrophyHuntSettings.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSimpleMessage.h"
#include "framework/popups/PopupSystem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "progress/SeasonData.h"
#include "shop/PopupSubscription.h"
#include "shop/exchange/PopupCurrencyConversion.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

constexpr uint32_t kWeeksPerYear = 100;  ///< the season id is the year's last two digits, then the week's two

const TrophyHuntSettings& Pass() {
    return *Game::settings().TrophyHunt;
}

// The result can be null, so callers test it unless an earlier check has already proved that a
// ladder exists.
std::shared_ptr<TrophyHuntWeek> Ladder(GamePlayer& player) {
    return TrophyHuntWeek::GetCurrentWeek(player.TrophyHuntWeek, player);
}

/// The first `count` rows stand for the steps that are reached.
int32_t LeadingReached(const TrophyHuntWeek& ladder, int32_t tokens) {
    // Stops at the first step that asks for more than the tokens, so the steps must be in rising
    // order. Requirements of 5, 10 and 20 with 12 tokens give 2; with 20 tokens the search reaches
    // the end and gives 3.
    const auto firstUnreached = std::ranges::find_if(
        ladder.Steps, [tokens](const std::shared_ptr<TrophyHuntStep>& step) { return step->Requirement() > tokens; });
    return static_cast<int32_t>(firstUnreached - ladder.Steps.begin());
}

// Smooth curve from 0 to 1 that starts and ends with no speed: 0.25 gives about 0.16, 0.5 gives
// 0.5.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

VT_CLASS(PopupTrophyHunt, MPBehaviour, singleton, popup, Timeplan, SubscribeGroup, SubscribedGroup,
         SubscriptionInfoGroup, PurchasedGroup, IAPLessInfoGroup, Loading, Scroll, Separator, SeparatorAnimator,
         AdditionalCanvases, SlotParents, FilledSlots, CompletedGroup, CounterGroup, Stage, StageText,
         StartingScrollPos, AnimScrollMinTime, AnimScrollTimePerItem);
VT_METHODS(PopupTrophyHunt, Subscibe, Subscribed, SubscriptionInfo, SkipByGems, OnCollectAll, OnPurchased,
           SeparatorAnimTrigger, OnClose);

void PopupTrophyHunt::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // The player is bound even during the replay, but rows, separator and delegates stay as the
    // routine left them.
    if (Animating) {
        return;
    }

    player->UpdateTrophyHunt();
    const DateTime end = TrophyHuntClaims::GetWeekEndTime(*player);
    const bool hasTimeLeft = LHelp::GetTimeLeft(end) > 0;
    if (!hasTimeLeft) {
        ticking = false;
    } else if (!ticking) {
        // Set before the routine starts, so the redraw that TimeTick makes each second does not
        // start another one.
        ticking = true;
        StartRoutine(TimeTick());
    }

    const uint32_t week = player->TrophyHuntWeek;
    // The remainder is the week and the quotient the year: id 2431 passes 31, then 24.
    SetText(Timeplan, Format(Game::localization->Get(Localization::EKey::SEASONHEADER), week % kWeeksPerYear,
                             week / kWeeksPerYear, LHelp::FormatTimeLeft(end)));
    DrawSponsorGroups(*player);

    const auto ladder = Ladder(*player);
    // Without a ladder an empty list is assigned, which leaves no rows from an earlier draw.
    AssignSubArray(ladder ? ladder->Steps : std::vector<std::shared_ptr<TrophyHuntStep>>(), items);
    if (ladder) {
        const int32_t reached = LeadingReached(*ladder, player->TrophyHuntTokens);
        // The separator shows only while a step is still ahead. With nothing reached yet it also
        // needs FirstItemFree, and once all steps are reached it is hidden.
        PlaceSeparator(reached, reached < std::ssize(ladder->Steps) && (ladder->FirstItemFree || reached > 0));
    }
    SeparatorAnimator->SetBool("Animating", false);
    SeparatorAnimator->SetBool("Shown", true);

    popup.ShowDelegate = [this] { ScrollToCurrent(); };
    popup.HideDelegate = [this] { HideDelegate(); };
    DrawStage(*player);
}

void PopupTrophyHunt::DrawSponsorGroups(const GamePlayer& player) {
    const bool isBuying = Game::iap && Game::iap->IAPProcessing();
    SetActiveIfNeeded(Loading, isBuying);
    // A purchase in progress is drawn like an owned pass, with the Subscribe group hidden and
    // Loading on top of that.
    if (isBuying || player.TrophyHuntSubscribed()) {
        // A single-week purchase counts only for the week it was made in; an older value of
        // TrophyHuntSingleWeek falls through to the Subscribed group.
        const bool boughtThisWeek =
            player.ActiveSeason && player.ActiveSeason->ID != 0 && player.TrophyHuntSingleWeek == player.TrophyHuntWeek;
        SetActiveIfNeeded(PurchasedGroup, boughtThisWeek);
        SetActiveIfNeeded(SubscribedGroup, !boughtThisWeek);
        SetActiveIfNeeded(SubscribeGroup, false);
    } else {
        SetActiveIfNeeded(SubscribeGroup, true);
        SetActiveIfNeeded(SubscribedGroup, false);
        SetActiveIfNeeded(PurchasedGroup, false);
    }
    SetActiveIfNeeded(IAPLessInfoGroup, false);
    SetActiveIfNeeded(SubscriptionInfoGroup, true);
}

void PopupTrophyHunt::DrawStage(const GamePlayer& player) {
    // Ladder takes a mutable player, while this method is handed a const one.
    auto& mutablePlayer = const_cast<GamePlayer&>(player);
    const auto ladder = Ladder(mutablePlayer);
    const auto step = ladder ? ladder->GetStep(player) : nullptr;
    // With no ladder or no step the badge, counter and slots keep their last state.
    if (!step) {
        return;
    }

    Stage->SetSprite(TrophyHuntClaims::StageBadge(*step, TrophyHuntClaims::ReachedSteps(player, *ladder)));
    SetText(StageText, std::to_string(TrophyHuntClaims::StageNumber(player, *ladder)));

    const bool isComplete = TrophyHuntClaims::IsComplete(player, *ladder);
    SetActiveIfNeeded(CompletedGroup, isComplete);
    SetActiveIfNeeded(CounterGroup, !isComplete);
    for (const Ref<Node>& slot : SlotParents) {
        SetActiveIfNeeded(slot, !isComplete);
    }

    // Slots fill from the first one on: with 3 tokens towards the step, slots 0 to 2 are lit and
    // the rest are dark.
    const int32_t earned = TrophyHuntClaims::TokensTowardsStep(player, *ladder);
    for (int32_t j = 0; j < std::ssize(FilledSlots); ++j) {
        SetActiveIfNeeded(FilledSlots[j], j < earned);
    }
}

void PopupTrophyHunt::PlaceSeparator(int32_t reached, bool shown) {
    SetActiveIfNeeded(Separator, shown);
    // For 3 reached rows the separator goes behind items[2]. With 0 reached, or more than there
    // are rows, its place among the siblings is left alone.
    if (reached > 0 && reached <= std::ssize(items)) {
        Separator->SetSiblingIndex(items[reached - 1]->GetNode().SiblingIndex() + 1);
    }
}

bool PopupTrophyHunt::ShouldAnimateUnlock() {
    const auto& seen = Game::lowImportantData;
    const auto& player = Game::gamePlayer;
    // Remembered tokens mean something only within the week they were stored in, so after a change
    // of week nothing is replayed.
    if (!seen || !player || player->TrophyHuntWeek != seen->RPSeenUnlockWeek) {
        return false;
    }
    const auto ladder = Ladder(*player);
    // Unlocked counts are compared rather than tokens, so tokens that unlock nothing new do not
    // start the animation.
    return ladder &&
           ladder->GetUnlockedCount(player->TrophyHuntTokens) > ladder->GetUnlockedCount(seen->RPSeenUnlockTokens);
}

int32_t PopupTrophyHunt::PreviousTokens() {
    // The week is not checked here; the caller asks ShouldAnimateUnlock first.
    return Game::lowImportantData ? Game::lowImportantData->RPSeenUnlockTokens : 0;
}

void PopupTrophyHunt::ScrollToCurrent() {
    for (const Ref<Canvas>& canvas : AdditionalCanvases) {
        canvas->SetEnabled(true);
    }
    // The routine begins by waiting a frame, so the rows below are rebound and redrawn before it
    // measures or locks any of them.
    StartRoutine(ScrollToCurrentCo());
    for (const Ref<TrophyHuntItem>& item : items) {
        // HideDelegate switched the animators off, so they must be on again before they are
        // rebound.
        item->Animator->SetEnabled(true);
        item->Animator->Rebind();
        // Rebinding forgets the row's flags, so it is drawn again before it unlocks.
        item->ReAssign();
        item->Animator->SetBool("Unlock", true);
    }
}

Routine PopupTrophyHunt::ScrollToCurrentCo() {
    co_await NextFrame();
    // The popup can lose its profile before its first frame is over, as when it closes at once.
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!player) {
        co_return;
    }
    // Measured now, while the separator still stands where Assign put it for the current tokens.
    // Further down it is moved back to its old place, which becomes the start of the scroll.
    const float target = GetSeparatorScrollPos(true);
    // Asked once and kept, since every later branch of this routine must take the same path.
    const bool animates = ShouldAnimateUnlock();

    std::vector<Ref<TrophyHuntItem>> unlocked;
    if (animates) {
        Animating = true;
        const int32_t previous = PreviousTokens();
        for (const Ref<TrophyHuntItem>& item : items) {
            const int32_t needed = item->AssignedTo()->Requirement();
            // Every step beyond the remembered tokens is drawn locked, but only those now reached
            // are queued. From 10 to 25 tokens with steps at 10, 20 and 30, rows 20 and 30 look
            // locked and only 20 will unlock.
            if (needed > previous) {
                item->ShowLocked = true;
                item->ReAssign();
                if (needed <= player->TrophyHuntTokens) {
                    unlocked.push_back(item);
                }
            }
        }
        // Goes back to where the player last saw it. The ladder is not tested for null because
        // ShouldAnimateUnlock has just required one.
        PlaceSeparator(LeadingReached(*Ladder(*player), previous), true);
        SeparatorAnimator->SetBool("Animating", true);
        SeparatorAnimator->SetBool("Shown", false);
        co_await NextFrame();
    }

    Scroll->Stop();
    // The replay starts from the old separator position; without one, a glowing row is preferred
    // over the separator.
    Scroll->SetVerticalPosition(GetSeparatorScrollPos(animates));
    if (animates) {
        // Holds until the separator's animation calls SeparatorAnimTrigger, so the separator is
        // moved only after that signal.
        co_await Until([this] { return SeparatorAnimTriggered; });
        const auto ladder = Ladder(*player);
        const int32_t reached = LeadingReached(*ladder, player->TrophyHuntTokens);
        PlaceSeparator(reached, reached < std::ssize(ladder->Steps));

        const float from = Scroll->Position().y;
        const auto count = static_cast<float>(unlocked.size());
        // With the default values 3 rows take the minimum of 1 second, while 8 rows take 1.6
        // seconds.
        const float duration = std::max(AnimScrollMinTime, AnimScrollTimePerItem * count);
        size_t played = 0;
        // Skipped when start and target all but coincide; the loop after it then unlocks the rows
        // at once.
        for (float elapsed = 0; std::abs(from - target) > 1e-4f && elapsed < duration; elapsed += Time::Delta()) {
            const float t = elapsed / duration;
            Scroll->SetVerticalPosition(Lerp(from, target, Ease(t)));
            // The unlocks are spread evenly over the scroll: 3 rows go off past 0.25, 0.5 and 0.75
            // of the time. A long frame can pass several marks, hence the loop.
            while (played < unlocked.size() && t > static_cast<float>(played + 1) / (count + 1)) {
                unlocked[played++]->PlayUnlock();
            }
            co_await NextFrame();
        }
        // Catches rows whose mark was not reached before the time ran out.
        for (; played < unlocked.size(); ++played) {
            unlocked[played]->PlayUnlock();
        }

        // The last eased frame falls short of the end, so the exact target is set here.
        Scroll->SetVerticalPosition(target);
        SeparatorAnimator->SetBool("Shown", true);
        // Cleared so that the signal already used is not taken for the next one.
        SeparatorAnimTriggered = false;
    }

    // Done on both paths, so a lock left behind by a replay that was cut short is removed too.
    for (const Ref<TrophyHuntItem>& item : items) {
        item->ShowLocked = false;
        item->ReAssign();
    }
    if (animates) {
        co_await Until([this] { return SeparatorAnimTriggered && Separator->IsActive(); });
        SeparatorAnimTriggered = false;
    }

    RememberSeen();
    Animating = false;
}

float PopupTrophyHunt::DepthOf(const Node& node) const {
    const Rect& content = *Scroll->content;
    // The content can scroll only by what exceeds the viewport. Content of 1000 in a viewport of
    // 400 travels 600, so a node 300 below the top has depth 0.5. Nodes near the bottom can exceed
    // 1, which the caller clamps.
    const float travel = content.Height() - content.Parent()->Height();
    const float depth = content.Box().max.y - node.Get<Rect>()->BoxIn(content.GetNode()).Center().y;
    return travel > 0 ? depth / travel : 0;
}

float PopupTrophyHunt::GetSeparatorScrollPos(bool toSeparator) const {
    const Rect& content = *Scroll->content;
    float depth = 0;
    // With the separator hidden, reached steps mean that the ladder's end is wanted, so the last
    // row is used. Otherwise depth stays 0, the top.
    if (Separator->IsActive()) {
        depth = DepthOf(*Separator);
    } else if (!items.empty() && AssignedTo() && Ladder(*AssignedTo()) &&
               TrophyHuntClaims::ReachedSteps(*AssignedTo(), *Ladder(*AssignedTo())) > 0) {
        depth = DepthOf(items.back()->GetNode());
    }
    if (!toSeparator) {
        const auto glowing =
            std::ranges::find_if(items, [](const Ref<TrophyHuntItem>& item) { return item->IsGlowing; });
        if (glowing != items.end()) {
            depth = DepthOf((*glowing)->GetNode());
        }
    }
    const float share = content.Height() > 0 ? content.Parent()->Height() / content.Height() : 0;
    // Depth counts downwards and the scroll position upwards, hence the subtraction. The added
    // share keeps the target away from the viewport's top edge: depth 0.5, a share of 0.4 and
    // StartingScrollPos 0.5 give 0.7.
    return Clamp01(1 - depth + StartingScrollPos * share);
}

void PopupTrophyHunt::HideDelegate() {
    for (const Ref<TrophyHuntItem>& item : items) {
        item->Animator->SetEnabled(false);
    }
    RememberSeen();
    // A replay cut short by closing does not reach its own reset, and a flag left set would make
    // the next Assign return early.
    Animating = false;
    Unassign();
}

void PopupTrophyHunt::RememberSeen() const {
    if (const auto& seen = Game::lowImportantData; seen && Game::gamePlayer) {
        // Tokens and week are stored together, because ShouldAnimateUnlock trusts the tokens only
        // when the week matches.
        seen->RPSeenUnlockTokens = Game::gamePlayer->TrophyHuntTokens;
        seen->RPSeenUnlockWeek = Game::gamePlayer->TrophyHuntWeek;
        seen->Save();
    }
}

Routine PopupTrophyHunt::TimeTick() {
    while (ticking) {
        co_await Seconds(1);
        // The flag is tested again because it may have changed during the wait. A closed popup is
        // unassigned, so the loop idles then without drawing.
        if (ticking && IsAssigned() && !Animating) {
            ReAssign();
        }
    }
}

void PopupTrophyHunt::Subscibe() {
    // Hiding comes first, as it would otherwise close the popup opened on the next line.
    popup.popupSystem->HideAllPopups();
    ShowPopup<PopupSubscription>(Pass().SubscriptionIAP.mainID());
}

void PopupTrophyHunt::SubscriptionInfo() {
    // Read before hiding, which unbinds the player.
    const bool isActive = IsAssigned() && AssignedTo()->TrophyHuntSubscribed();
    popup.popupSystem->HideAllPopups();
    // An active pass is shown with nothing to buy.
    ShowPopup<PopupSubscription>(isActive ? std::string() : Pass().SubscriptionIAP.mainID());
}

void PopupTrophyHunt::Subscribed() {
    ToastSystem::Show(Localization::EKey::ALREADYSUBCRIBED);
    const bool hasNoStore = Game::settings().CNVersion && Device::IsAndroid();
    // The Chinese version on Android stops at the toast.
    if (!hasNoStore && Game::iap) {
        // The store's own page is where a subscription is managed.
        if (const auto product = Game::iap->GetProduct(Pass().SubscriptionIAP)) {
            Game::iap->StartPurchase(product, Pass().SubscriptionIAP);
        }
    }
}

void PopupTrophyHunt::OnPurchased() {
    ToastSystem::Show(Localization::EKey::TOASTRACERPASSONEWEEK);
}

void PopupTrophyHunt::OnCollectAll() {
    if (!TrophyHuntClaims::CollectAll(AssignedTo())) {
        ToastSystem::Show(Localization::EKey::COLLECTALLTOAST);
    }
    ReAssign();
}

void PopupTrophyHunt::SkipByGems() {
    // Hiding unbinds the popup.
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    popup.popupSystem->HideAllPopups();
    // Carries the outcome from action to onClose. It lives on the heap because this method has
    // returned by the time either callback runs.
    const auto isShort = std::make_shared<bool>(false);
    ShowMessage({
        .title = Game::localization->Get(Localization::EKey::SKIPTIERTITLE),
        .message = Game::localization->Get(Localization::EKey::SKIPTIERDESC),
        .action =
            [player, isShort] {
                PopupSystem::HideAll();
                *isShort = !TrophyHuntClaims::SkipByGems(player);
            },
        .onClose =
            [player, isShort](bool) {
                // Only a failed skip leads to the currency popup. After a successful skip or a
                // plain dismissal the flag is false and the ladder opens again for the captured
                // player.
                if (*isShort) {
                    PopupNotEnoughHC::Open();
                    return;
                }
                ShowPopup<PopupTrophyHunt>(player);
            },
        .type = SimpleMessage::Layout::GemsOrAdvert,
        .gemPrice = Pass().SkipTierGemPrice,
    });
}

void PopupTrophyHunt::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt

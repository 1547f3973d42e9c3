/*
 * Runs the big event's popup: it draws the pages from the profile and plays the wheel. Assign
 * redraws everything and may come at any time, even in the middle of a spin, so the drawing code
 * takes `spinning`, `toSpend` and `spinGuarantee` into account. A spin goes from StartSpinning,
 * which checks the cost, to Spin, which draws the whole sequence, plays it through SpinOnce and
 * only then commits it to the profile. Shown and Hidden attach and release the swipe listener and
 * the top bar.
 */
#include "events/bigevent/PopupBigEvent.h"

#include <algorithm>

#include "events/BEStageData.h"
#include "events/BigEventConfig.h"
#include "events/bigevent/BigEventStageItem.h"
#include "events/bigevent/WheelSpins.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniAmountUI.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/PaginationHelper.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/packs/GachaConfig.h"
#include "garage/packs/PopupGachaInfo.h"
#include "lobby/TopBarItem.h"
#include "lobby/TopBarUI.h"
#include "lobby/toolkit/swiper/HSnapSwiping.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/ui/graphics/Text.h"
#include "progress/ScheduleConfig.h"
#include "shop/GrowthFundSettings.h"
#include "shop/offers/DealItemGroup.h"
#include "shop/offers/GrowthFundStepItem.h"
#include "shop/offers/SnippetShopItem.h"
#include "shop/packs/GachaItem.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_CLASS(PopupBigEvent, MPBehaviour, singleton, popup, PageHelper, Swiping, Countdowns, InputCover, StageItems,
         PassItems, PassBuyButton, PassPriceText, PassPurchasedText, PassLoadingMask, PassTotalValue, PassSeparator,
         SlotAnimators, SlotRewards, SlotBadges, SlotBadgeNumbers, GuaranteeText, SpinOneBadge, SpinTenBadge,
         SpinTenText, PingTime, DealGroups, CarPack, BigOfferItems, SmallOfferItems);
VT_METHODS(PopupBigEvent, SpinWheelOne, SpinWheelTen, Leve1Buy, OnWheelInfo, GoToShopPage, OnClose);

namespace {

using enum Localization::EKey;

constexpr int32_t kTenSpins = 10;
constexpr int kPageCount = 5;
constexpr int kTopPrizeFlashes = 5;
constexpr float kFlashSeconds = 0.5f;
constexpr float kLandingSeconds = 0.833f;

// The counters of the top bar: the stage tokens only where they are spent.
const TopBarUI::Context kTopBarContext1{UniAmount::Currency(UniIDs::Event1, 0), UniAmount::Currency(UniIDs::Event2, 0),
                                        UniAmount::Currency(UniIDs::Event3, 0)};
const TopBarUI::Context kTopBarContext2{UniAmount::Currency(UniIDs::Event2, 0), UniAmount::Currency(UniIDs::Event3, 0)};

// Dereferences the setting unchecked, so it needs a configured event. Open refuses to show the
// popup without one.
BigEventConfig& BigEvent() {
    return *Game::settings().BigEvent;
}

}  // namespace

void PopupBigEvent::Open(std::string_view page) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || !Game::settings().BigEvent) {
        return;
    }
    // The popup has to be shown and bound first, because ScrollOpenTo gives up on one that is not
    // assigned.
    ShowPopup<PopupBigEvent>(player);
    ScrollOpenTo(page);
}

// Also returns false while the wheel turns, so that nothing scrolls the wheel out of view. A popup
// that has not finished showing jumps to the page in no time instead of gliding there.
bool PopupBigEvent::ScrollOpenTo(std::string_view page) {
    const Ref<PopupBigEvent> view = Singleton<PopupBigEvent>::Instance();
    if (!view || !view->IsAssigned() || view->spinning) {
        return false;
    }
    view->Swiping->ScrollTo(page, view->isShown ? HSnapSwiping::kDefaultTime : 0, true);
    return true;
}

void PopupBigEvent::ComeBackAfterDetails() {
    // The action runs from the details popup later on and opens this popup anew, on the shop's
    // page.
    Singleton<PopupCardDetails>::DoIfNotNull([](PopupCardDetails& details) { details.ComeBackAction = ReopenShop; });
}

void PopupBigEvent::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    if (!player) {
        return;
    }

    // Follows `spinning` rather than simply clearing the cover, so a redraw during a spin does not
    // let input through.
    SetActiveIfNeeded(InputCover, spinning);
    // The profile's counter stays at its old value until the sequence is committed, so a redraw
    // during a spin takes the sequence's own count.
    DrawWheel(*player, spinning ? spinGuarantee : player->EventGuarantee);
    AssignSubArray(player->EventStages, StageItems);
    AssignSubArray(std::vector<DealList>{BigEvent().DailyDeals, BigEvent().EventDeals}, DealGroups);
    DrawPass(*player);
    DrawShop(*player);
    DrawCountdowns();
    DrawPageBadges(*player);

    popup.ShowDelegate = [this] { Shown(); };
    popup.HideDelegate = [this] { Hidden(); };
}

// The guarantee text counts down to the forced prize: with a GuaranteeCount of 50 and 49 spins
// made it says 1, and the next spin is the forced one. With 12 medals and a ten-spin under way, 2
// remain, so the badge for one spin shows and the badge for ten does not.
void PopupBigEvent::DrawWheel(const GamePlayer& player, int32_t guarantee) {
    const BigEventConfig& event = BigEvent();
    // The medals of a sequence under way count as spent.
    const int64_t medals = player.Event2 - (spinning ? toSpend.amount : 0);
    SetText(SpinTenText, Format(TextOf(WHEELSPINMULTI), kTenSpins));
    SetText(GuaranteeText, Format(TextOf(WHEELGUARANTEE), event.GuaranteeCount - guarantee));
    SetActiveIfNeeded(SpinOneBadge, medals > 0);
    SetActiveIfNeeded(SpinTenBadge, medals >= kTenSpins);

    std::vector<UniAmount> rewards;
    for (const auto& slot : event.WheelItems) {
        rewards.push_back(slot->Reward);
    }
    AssignSubArrayStatic(rewards, SlotRewards, /*ignoreOverflow=*/true);
}

// Also redraws the purchase state: the mask covers the button while there is no store or a
// purchase is being processed, and the price reads "-" until the store knows the product.
void PopupBigEvent::DrawPass(const GamePlayer& player) {
    const GrowthFundSettings& pass = *BigEvent().PassSettings;
    AssignSubArray(pass.Rewards, PassItems);
    // Puts the rows back at 0, 1, 2 and so on, which pushes the separator out from between them.
    // PlacePassSeparator relies on this when it turns a row's index into its own.
    for (int32_t i = 0; i < std::ssize(PassItems); ++i) {
        PassItems[i]->GetNode().SetSiblingIndex(i);
    }
    PlacePassSeparator(player);

    const Ref<IAPImplementation>& store = Game::iap;
    SetActiveIfNeeded(PassLoadingMask, !store || store->IAPProcessing());
    const IAPImplementation::Product product = store ? store->GetProduct(pass.Level1IAP) : nullptr;
    SetText(PassPriceText, product ? GetLocalizedPriceString(*product) : "-");
    SetActiveIfNeeded(PassBuyButton, !player.EventPass1);
    SetActiveIfNeeded(PassPurchasedText, player.EventPass1);

    // Adds up the medals among the Level1 rewards; other kinds of reward are left out. The sum is
    // kept in 64 bits and capped, because the currency amount takes 32.
    int64_t medals = 0;
    for (const auto& step : pass.Rewards) {
        if (step->Level1.type == UniAmount::Type::CURRENCY && step->Level1.id == UniIDs::Event2) {
            medals += step->Level1.amount;
        }
    }
    const auto total = UniAmount::Currency(UniIDs::Event2, static_cast<int32_t>(std::min<int64_t>(medals, INT32_MAX)));
    SetText(PassTotalValue, Format(TextOf(GROWTHFUNDACTIVATE), total.ToString()));
}

// Finds the last step whose requirement the player's Event1 meets and puts the separator right
// after its row. With requirements 0, 10, 20 and 30 and 25 tokens, `place` is 2 and the separator
// goes to index 3, between the third and fourth rows. Once the last step is reached nothing lies
// beyond it, and the separator is hidden.
void PopupBigEvent::PlacePassSeparator(const GamePlayer& player) {
    const auto& steps = BigEvent().PassSettings->Rewards;
    size_t place = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (player.Event1 >= steps[i]->OtherRequirement) {
            place = i;
        }
    }

    const bool shown = place + 1 < steps.size() && place < PassItems.size();
    SetActiveIfNeeded(PassSeparator, shown);
    if (shown) {
        PassSeparator->SetSiblingIndex(PassItems[place]->GetNode().SiblingIndex() + 1);
    }
}

void PopupBigEvent::DrawShop(const GamePlayer& player) {
    AssignSubArrayStatic(player.EventBigOffers, BigOfferItems, /*ignoreOverflow=*/true);
    AssignSubArray(player.EventSmallOffers, SmallOfferItems);

    if (CarPack) {
        const OptionalRef<GachaConfig>& pack = BigEvent().CarOffer;
        // Only the first card of the pack's top row decides. A pack with an empty top row counts
        // as not owned and stays on show.
        const bool ownsItsCar =
            pack && !pack->TopRowDisplay.empty() && player.GetOwnedCard(pack->TopRowDisplay.front()) != nullptr;
        SetActiveIfNeeded(CarPack->GetNode(), pack && !ownsItsCar);
        if (pack && !ownsItsCar) {
            // Set ahead of Assign, so that the item already knows its event type when it receives
            // the pack.
            CarPack->EventType = GachaItem::EEventType::BigEvent;
            CarPack->Assign(Ref<GachaConfig>(*pack));
        }
    }
}

void PopupBigEvent::DrawCountdowns() {
    const ScheduleConfig::Window window = Game::settings().ScheduleConfig->GetScheduleItem(Game::settings().BigEvent);
    for (const Ref<CountdownUI>& countdown : Countdowns) {
        // Without a scheduled window the countdown gets a default DateTime.
        countdown->Assign(window ? window->GetFeaturingEnd() : DateTime());
    }
}

void PopupBigEvent::DrawPageBadges(const GamePlayer& player) {
    if (std::ssize(PageHelper->Pages) < kPageCount) {
        return;
    }
    const BigEventConfig& event = BigEvent();
    // The order here must match the order of PageHelper->Pages, since badges are paired with pages
    // by index alone.
    const bool badges[kPageCount] = {BigEventConfig::StagePageBadged(player), event.PassPageBadged(player),
                                     BigEventConfig::WheelPageBadged(player), event.DealPageBadged(player),
                                     BigEventConfig::ShopPageBadged(player)};
    bool changed = false;
    for (int i = 0; i < kPageCount; ++i) {
        // Stores the new badge and compares it with the old one in a single step. `|=` does not
        // short-circuit, so every page is updated even after a change has been found.
        changed |= std::exchange(PageHelper->Pages[i].Badged, badges[i]) != badges[i];
    }
    // A change made before the popup shows is not lost, because Shown runs Setup itself.
    if (changed && isShown) {
        PageHelper->Setup();
    }
}

void PopupBigEvent::Shown() {
    isShown = true;
    PageHelper->Setup();
    Swiping->onSnappedChanged = [this](const std::string& page) { PageChanged(page); };
    // Called by hand once, so that the page already in view sets the top bar without waiting for a
    // swipe.
    PageChanged(Swiping->SnappedPageName());
    ShowLandings(false);
}

void PopupBigEvent::Hidden() {
    isShown = false;
    Swiping->onSnappedChanged = nullptr;
    // Releases the medal counter in case the popup closes during a spin; otherwise the top bar
    // would keep the reduced number. It does nothing when the counter is not held.
    HoldMedalCounter(false);
    Singleton<TopBarUI>::DoIfNotNull([](TopBarUI& bar) { bar.GiveBackToLobby(); });
    CleanAssignment();
}

void PopupBigEvent::PageChanged(const std::string& page) {
    Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) {
        bar.SpecialCanvasMode(true);
        if (IsAssigned()) {
            const bool spendsTokens = page == kStagesPage || page == kPassPage;
            bar.CurrentContext = spendsTokens ? kTopBarContext1 : kTopBarContext2;
            bar.ReAssign();
        }
    });
}

void PopupBigEvent::SpinWheelOne() {
    StartSpinning(1);
}

void PopupBigEvent::SpinWheelTen() {
    StartSpinning(kTenSpins);
}

// Tests the cost, one Event2 medal per spin, without taking it; the medals go when the sequence is
// committed. `toSpend` must be set before the routine starts, since the wheel's badges and the
// held counter subtract it.
bool PopupBigEvent::StartSpinning(int32_t count) {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (!player || spinning) {
        return false;
    }
    const UniAmount cost = UniAmount::Currency(UniIDs::Event2, count);
    if (!cost.Spend(/*apply=*/false)) {
        cost.NotEnoughToast();
        return false;
    }
    toSpend = cost;
    StartRoutine(Spin(count));
    return true;
}

WheelLanding PopupBigEvent::GetSpinResult(RandomGenerator& draws, int32_t& guarantee) {
    return WheelSpins::Draw(BigEvent(), draws, guarantee);
}

// Plays a sequence whose prizes are settled before the first light moves. The local `player` keeps
// the profile alive across the waits, so the commit still reaches it if the popup is unbound
// meanwhile.
Routine PopupBigEvent::Spin(int32_t count) {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    if (spinning || !player) {
        co_return;
    }
    spinning = true;
    LockInput(true);
    HoldMedalCounter(true);

    WheelSpins sequence(BigEvent(), *player, count);
    spinGuarantee = player->EventGuarantee;
    // One tally per slot, started from zero for each sequence. SpinOnce adds to it as the light
    // lands.
    landings.assign(SlotAnimators.size(), 0);
    for (const WheelSpin& spin : sequence.Spins()) {
        co_await SpinOnce(spin, count > 1);
    }

    LockInput(false);
    // The profile changes here, after the last animation. The counter is released afterwards so
    // that it reads the new balance, and `spinning` is cleared before NotifyChange so that the
    // redraw uses the profile's own values again.
    sequence.Commit(*player);
    HoldMedalCounter(false);
    spinning = false;
    ShowLandings(false);
    NotifyChange(player);
}

// Lights the slots in turn for whole laps and stops at the landing slot in the last one. With 8
// slots, 2 laps and a landing on slot 3 there are 8 + 4 = 12 pings. The spin is taken by value, so
// the routine owns its copy across the waits.
Routine PopupBigEvent::SpinOnce(WheelSpin spin, bool isTen) {
    ClearSelected();
    const int slots = static_cast<int>(SlotAnimators.size());
    const int total = std::max(1, spin.laps * slots);
    int pings = 0;
    for (int lap = 0; lap < spin.laps; ++lap) {
        for (int slot = 0; slot < slots; ++slot) {
            SlotAnimators[slot]->Trigger("Ping");
            Audio::Play("TapDown");
            ++pings;
            // Leaves before the wait, so the light stops on the landing slot without a pause. The
            // lap is the last one, so the outer loop ends as well.
            if (lap == spin.laps - 1 && slot == spin.landing.slot) {
                break;
            }
            // The curve is read at the share of pings made out of all slots in all laps. A light
            // that stops early in its last lap therefore never reaches the curve's end: 11 of 16
            // gives about 0.69 at the last wait.
            co_await Seconds(PingTime.Evaluate(static_cast<float>(pings) / static_cast<float>(total)));
        }
    }

    const int landed = spin.landing.slot;
    // A landing of -1 matches no slot, so nothing is tallied or selected.
    if (landed >= 0 && landed < slots) {
        ++landings[landed];
        Audio::Play("Ring");
        SlotAnimators[landed]->SetBool("Selected", true);
    }
    spinGuarantee = spin.guarantee;
    if (const std::shared_ptr<GamePlayer> player = AssignedTo()) {
        DrawWheel(*player, spinGuarantee);
    }
    // The tallies appear only in a ten-spin, where they grow with each landing.
    ShowLandings(isTen);

    // Slot 0 holds the top prize. Its flashes take 5 × 0.5 = 2.5 seconds on top of the usual
    // pause.
    if (landed == 0) {
        co_await Celebrate();
    }
    co_await Seconds(kLandingSeconds);
    ClearSelected();
    // Leaves a frame between clearing the selection and the next spin's first ping.
    co_await NextFrame();
}

Routine PopupBigEvent::Celebrate() {
    for (int flash = 0; flash < kTopPrizeFlashes; ++flash) {
        for (const Ref<Animator>& slot : SlotAnimators) {
            slot->Trigger("Ping");
        }
        Audio::Play("TapDown");
        co_await Seconds(kFlashSeconds);
    }
}

void PopupBigEvent::LockInput(bool locked) {
    SetActiveIfNeeded(InputCover, locked);
    Swiping->SetEnabled(!locked);
}

// Freezes the top bar's medal counter at the balance after the cost, or lets it follow the profile
// again. With 30 medals and a ten-spin it shows 20 while the profile still holds 30. A repeated
// call with the same value changes nothing.
void PopupBigEvent::HoldMedalCounter(bool held) {
    Singleton<TopBarUI>::DoIfNotNull([&](TopBarUI& bar) {
        TopBarItem& medals = *bar.Event2;
        if (medals.blocked == held) {
            return;
        }
        medals.blocked = held;
        const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
        if (held && player && medals.Count) {
            SetText(medals.Count, LHelp::FormatCurrency(player->Event2 - toSpend.amount));
        } else if (!held && medals.IsAssigned()) {
            medals.ReAssign();
        }
    });
}

void PopupBigEvent::ShowLandings(bool shown) {
    for (size_t i = 0; i < SlotBadges.size(); ++i) {
        // The tallies are empty before the first spin, so a slot without an entry counts as 0.
        const int32_t count = i < landings.size() ? landings[i] : 0;
        SetActiveIfNeeded(SlotBadges[i], shown && count > 0);
        if (shown && count > 0 && i < SlotBadgeNumbers.size()) {
            SetText(SlotBadgeNumbers[i], std::to_string(count));
        }
    }
}

void PopupBigEvent::ClearSelected() {
    for (const Ref<Animator>& slot : SlotAnimators) {
        slot->SetBool("Selected", false);
    }
}

void PopupBigEvent::Leve1Buy() {
    const std::shared_ptr<GamePlayer> player = AssignedTo();
    const Ref<IAPImplementation>& store = Game::iap;
    if (!player || player->EventPass1 || !store || store->IAPProcessing()) {
        return;
    }
    const SpecialDealIAP& product = BigEvent().PassSettings->Level1IAP;
    store->StartPurchase(store->GetProduct(product), product);
    // The redraw that follows reads the store's processing state, which is what puts up the
    // loading mask.
    NotifyChange(player);
}

void PopupBigEvent::OnWheelInfo() {
    ShowPopup<PopupRewardChances>(BigEvent().WheelItems);
}

void PopupBigEvent::GoToShopPage() {
    Swiping->ScrollTo(kShopPage);
}

void PopupBigEvent::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt

/*
 * Fills the shop page for one player and answers questions about what it currently offers. Assign
 * redraws the sections in one batch: gem packs, coin exchanges, card packs, the starter deal, shop
 * deals and the pass. Drawing decides what is on sale and records it by switching nodes on or off
 * and binding them; the queries and some of the scroll targets then read that state through
 * IsShownWith instead of testing the offers again. Their answers are therefore as old as the last
 * draw. Scrolling runs as a routine that follows its section from frame to frame.
 */
#include "shop/page/ShopUI.h"

#include <algorithm>
#include <ranges>

#include "events/TrophyHuntSettings.h"
#include "framework/component/NotificationBatch.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupCapability.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "lobby/NamePlate.h"
#include "lobby/PopupSettings.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutItem.h"
#include "progress/ScheduleConfig.h"
#include "rendering/DynamicTargetFPS.h"
#include "shop/PopupSubscription.h"
#include "shop/ShopDealConfig.h"
#include "shop/StarterDealConfig.h"
#include "shop/offers/PopupCards.h"
#include "shop/offers/PopupSnippetShop.h"
#include "shop/offers/ShopDealUI.h"
#include "shop/offers/StarterDealUI.h"
#include "shop/packs/GachaItem.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {

VT_CLASS(ShopUI, MPBehaviour, singleton, scroll, hcSection, scSection, HCSectionElement, normalHCSectionHeight,
         disabledHCSectionHeight, GemNormalItemsParent, SubscriptionAd, SubscriptionAdLock, SubscriptionAdPlate,
         RacerPassPriceText, BasicCarGacha, BasicPartGacha, FeaturedGachas, FeaturedGachasOffset, StarterDeal,
         ShopDealUIs, hcItems, scItems);
VT_METHODS(ShopUI, ScrollToHC, ScrollToSC, ScrollToCarGacha, ScrollToPartGacha, ScrollToTopCarGacha, ScrollChanged,
           OnAccount, OnSubscription, OnSnippetShop, OnDealCards);

namespace {

using EKey = Localization::EKey;
using GachaType = GachaConfig::GachaType;

constexpr float kScrollSeconds = 1;
// Sections land a little below the top of the page, so that their heading shows.
constexpr float kSectionLead = 24;
// Below this, a move of the list is only a settling one, not worth a faster frame rate.
constexpr int kGemPacksBeforeUnlock = 3;

bool IsPurchaseRunning() {
    // Without a store object no purchase can be running, so the page counts as unlocked.
    return Game::iap && Game::iap->IAPProcessing();
}

/// Whether the last draw showed this view, bound to what it sells.
template <class View>
bool IsShownWith(const OptionalRef<View>& view) {
    // Both tests are needed: the draw methods hide a view without unbinding it, so a hidden one
    // may still hold the offer it showed before.
    return view && view->GetNode().IsActive() && view->IsAssigned();
}

/// A pack whose window is new comes first, and otherwise the one whose window ends later. Packs without a window
/// are equal to any other, so this is no strict order, and the sort that uses it must be a stable insertion sort.
bool ComesBefore(const Ref<GachaConfig>& a, const Ref<GachaConfig>& b) {
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    const auto first = schedule.GetScheduleItem(a);
    const auto second = schedule.GetScheduleItem(b);
    if (!first || !second) {
        return false;
    }
    // A new pack that ends on day 3 goes before an older one that ends on day 9. Between two new
    // or two older packs, the one ending on day 9 goes first.
    if (first->IsNew != second->IsNew) {
        return first->IsNew;
    }
    return first->GetFeaturingEnd() > second->GetFeaturingEnd();
}

void InsertionSort(std::vector<Ref<GachaConfig>>& packs) {
    for (size_t i = 1; i < packs.size(); ++i) {
        // A pack moves forward only past neighbours it beats and stops at the first it doesn't. A
        // pack without a window therefore acts as a wall: in the order "ends day 3, no window,
        // ends day 9" nothing moves.
        for (size_t j = i; j > 0 && ComesBefore(packs[j], packs[j - 1]); --j) {
            std::swap(packs[j], packs[j - 1]);
        }
    }
}

/// Whether the starter deal is on sale for the player. Its window opens on the first look from a league in its range,
/// and the page writes that moment without telling anyone: the next save keeps it.
bool IsStarterDealOnSale(GamePlayer& player, const StarterDealConfig& deal) {
    if (player.HighestLeague() < deal.StartingLeague || player.StartDealBought) {
        return false;
    }
    // Zero means that the window has never been opened. The upper league limit is tested only in
    // that case, so a player who climbs past it while the window runs keeps the offer.
    if (player.StartDealExpire == 0) {
        if (player.HighestLeague() > deal.LimitStartLeagueMax) {
            return false;
        }
        player.StartDealExpire = GamePlayer::Now().AddSeconds(deal.DurationSeconds).ToBinary();
    }
    // The stored end is binding from here on: once it has passed, the deal stays off, since a
    // value other than zero is not renewed. Owning the car also ends the offer, however the player
    // got it.
    return LHelp::GetTimeLeft(DateTime::FromBinary(player.StartDealExpire)) > 0 && !player.GetOwnedCard(deal.Car);
}

}  // namespace

void ShopUI::Assign(std::shared_ptr<GamePlayer> player) {
    // Must come before the draws below, because the featured packs and shop deals pass
    // AssignedTo() to the schedule.
    MPBehaviourOf::Assign(player);
    if (Game::iap) {
        Game::iap->Reinitialize();
    }

    // A pack that is looked up in the schedule for the first time gets its record in the profile. The page takes
    // all of those in one more draw, and not one draw a frame for each.
    NotificationBatch::Run(player, [&] {
        DrawGemPacks(*player);
        AssignSubArray(Game::settings().ShopConfig->SCs, scItems);
        DrawPacks();
        DrawStarterDeal(*player);
        DrawShopDeals(*player);
        BindTimer();
        DrawRacerPass(*player);
    });
}

void ShopUI::DrawGemPacks(GamePlayer& player) {
    const auto& packs = Game::settings().ShopConfig->HCs;
    // One purchase in the past opens the full gem shop in whatever league the player is.
    const bool isOpen = player.League() >= Game::settings().GemShopUnlock || player.DidIAP;

    // While the shop is locked, the rows are bound to the first three packs only, and the section
    // takes its smaller height to match.
    AssignSubArray(packs, hcItems, 0, isOpen ? -1 : kGemPacksBeforeUnlock);
    HCSectionElement->SetPreferredHeight(isOpen ? normalHCSectionHeight : disabledHCSectionHeight);
    hcSection->GetNode().SetActive(true);
    if (isOpen) {
        for (const Ref<ShopHCItem>& row : hcItems) {
            // Rows that already hang under this parent are left alone, so a redraw doesn't move
            // them again.
            if (row && row->GetNode().Parent() != GemNormalItemsParent) {
                row->GetNode().SetParent(GemNormalItemsParent);
            }
        }
    }
}

void ShopUI::DrawPacks() {
    for (const OptionalRef<GachaItem>& basic : {BasicCarGacha, BasicPartGacha}) {
        if (!basic) {
            continue;
        }
        // A basic tile has a fixed pack and doesn't ask the schedule. Without a pack it is hidden
        // and not assigned.
        basic->GetNode().SetActive(static_cast<bool>(basic->Config));
        if (basic->Config) {
            basic->Assign(basic->Config);
        }
    }
    DrawFeaturedPacks();
}

void ShopUI::DrawFeaturedPacks() {
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    // Holds the packs of the tiles passed so far, so that an empty tile doesn't pick one of them
    // again. Afterwards the same list is sorted to give the order on screen.
    std::vector<Ref<GachaConfig>> used;

    for (const OptionalRef<GachaItem>& tile : FeaturedGachas) {
        if (!tile) {
            continue;
        }
        if (!tile->Config) {
            const auto configs = schedule.GetConfigs();
            // Takes the first pack in config order that is scheduled for this player and not yet
            // used. If there is none, the tile stays empty and hidden, and the next draw tries
            // again.
            const auto free = std::ranges::find_if(configs, [&](const Ref<GachaConfig>& pack) {
                return !Holds(used, pack) && schedule.IsScheduled(AssignedTo(), pack);
            });
            if (free != configs.end()) {
                // The tile keeps the pack it was given for the rest of its life.
                tile->Config = *free;
            }
        }

        tile->GetNode().SetActive(static_cast<bool>(tile->Config));
        if (tile->Config) {
            tile->Assign(tile->Config);
            used.push_back(tile->Config);
        }
    }

    // Only this local list is sorted. FeaturedGachas keeps its own order, which other methods such
    // as ScrollToTopCarGacha search.
    InsertionSort(used);
    for (const OptionalRef<GachaItem>& tile : FeaturedGachas) {
        if (IsShownWith(tile)) {
            // The search can't miss: a tile that is shown was assigned in the loop above, which
            // also added its pack to the list. With an offset of 4, the pack at place 1 asks for
            // sibling index 5.
            const auto place = std::ranges::find(used, tile->AssignedTo()) - used.begin();
            tile->GetNode().SetSiblingIndex(FeaturedGachasOffset + static_cast<int>(place));
        }
    }
}

void ShopUI::DrawStarterDeal(GamePlayer& player) {
    if (!StarterDeal) {
        return;
    }
    const Ref<StarterDealConfig> deal = Game::settings().StarterDealConfig;
    // The null test must stay first. The call after it may also start the player's offer window,
    // so it is more than a question.
    const bool isShown = deal && IsStarterDealOnSale(player, *deal);
    StarterDeal->GetNode().SetActive(isShown);
    if (isShown) {
        StarterDeal->Assign(deal);
    }
}

void ShopUI::DrawShopDeals(GamePlayer& player) {
    const ScheduleConfig& schedule = *Game::settings().ScheduleConfig;
    for (const OptionalRef<ShopDealUI>& card : ShopDealUIs) {
        if (!card) {
            continue;
        }
        const Ref<ShopDealConfig> deal = card->ShopDealConfig;
        // The schedule is asked last on purpose of order: a first lookup writes a record into the
        // profile, and deals that fail the cheaper tests don't get that far.
        const bool isShown = deal && player.HighestLeague() >= deal->StartingLeague && !deal->IsBought() &&
                             schedule.IsScheduled(AssignedTo(), deal);
        card->GetNode().SetActive(isShown);
        if (isShown) {
            card->Assign(deal);
        }
    }
}

bool ShopUI::ShowsStarterDeal() const {
    // Reads the result of the last draw. Calling IsStarterDealOnSale here could open the offer
    // window as a side effect.
    return IsShownWith(StarterDeal);
}

Ref<ShopDealConfig> ShopUI::FeaturedShopDeal() const {
    const auto lastFirst = ShopDealUIs | std::views::reverse;
    // Searches from the back, so the last card shown wins: if the first two of three cards are
    // visible, the second one's deal is returned. With none visible the result is null.
    const auto last = std::ranges::find_if(lastFirst, IsShownWith<ShopDealUI>);
    return last != lastFirst.end() ? (*last)->AssignedTo() : Ref<ShopDealConfig>();
}

bool ShopUI::OffersSkin(std::string_view skinName) const {
    return std::ranges::any_of(ShopDealUIs, [skinName](const OptionalRef<ShopDealUI>& card) {
        // The visibility test guards the AssignedTo() after it, which has no deal to give on an
        // unbound card.
        return IsShownWith(card) &&
               std::ranges::any_of(card->AssignedTo()->Rewards.Items, [skinName](const UniAmount& reward) {
                   return reward.type == UniAmount::Type::SKIN && reward.id == skinName;
               });
    });
}

void ShopUI::DrawRacerPass(const GamePlayer& player) {
    const bool isShown = !player.TrophyHuntSubscribed();
    SubscriptionAd->SetActive(isShown);
    if (isShown) {
        // The lock follows the running purchase only while the ad is visible; a subscribed player
        // doesn't see the ad at all.
        SetActiveIfNeeded(SubscriptionAdLock, IsPurchaseRunning());
        if (SubscriptionAdPlate) {
            SubscriptionAdPlate->Assign("");
        }
    }
    SubscriptionAd->SetSiblingIndex(0);

    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    const bool isChina = Game::settings().CNVersion;
    // The price shown belongs to the one-week purchase in the Chinese version and to the
    // subscription elsewhere. Only the subscription price is wrapped in a localized text; a
    // product that can't be found shows a dash.
    const auto product =
        Game::iap ? Game::iap->GetProduct(isChina ? pass.SponsorBuyOneWeekIAP : pass.SubscriptionIAP) : nullptr;
    if (!product) {
        SetText(RacerPassPriceText, "-");
    } else if (isChina) {
        SetText(RacerPassPriceText, GetLocalizedPriceString(*product));
    } else {
        SetText(RacerPassPriceText,
                Format(Game::localization->Get(EKey::SUBSCRIPTIONPRICE), GetLocalizedPriceString(*product)));
    }
}

void ShopUI::BindTimer() {
    // The exchange returns the old value, so the first draw starts the routine and later draws,
    // finding the flag set, don't add a second one.
    if (!std::exchange(ticking, true)) {
        StartRoutine(Tick());
    }
}

Routine ShopUI::Tick() {
    // Countdowns on the page run on the shared timers; the page itself has nothing to redraw each second.
    while (ticking) {
        co_await Seconds(1);
    }
}

void ShopUI::ScrollToHC() {
    StartRoutine(ScrollToCo(hcSection, kScrollSeconds));
}

void ShopUI::ScrollToSC() {
    StartRoutine(ScrollToCo(scSection, kScrollSeconds));
}

void ShopUI::ScrollToCarGacha() {
    // The type is tested as well as the binding, so the page doesn't scroll to this tile for a
    // pack of another kind.
    if (BasicCarGacha && BasicCarGacha->IsAssigned() && BasicCarGacha->AssignedTo()->Type == GachaType::CAR) {
        StartRoutine(ScrollToCo(BasicCarGacha->GetNode().Get<Rect>(), kScrollSeconds));
    }
}

void ShopUI::ScrollToPartGacha() {
    if (BasicPartGacha && BasicPartGacha->IsAssigned() && BasicPartGacha->AssignedTo()->Type == GachaType::PART) {
        StartRoutine(ScrollToCo(BasicPartGacha->GetNode().Get<Rect>(), kScrollSeconds));
    }
}

void ShopUI::ScrollToTopCarGacha() {
    // Takes the first visible tile in list order, which may differ from the order on screen. The
    // basic pack stands in only when no featured tile is visible; if the tile found holds no car
    // pack, the page doesn't scroll.
    const auto top = std::ranges::find_if(FeaturedGachas, IsShownWith<GachaItem>);
    const OptionalRef<GachaItem> target = top != FeaturedGachas.end() ? *top : BasicCarGacha;
    if (target && target->IsAssigned() && target->AssignedTo()->Type == GachaType::CAR) {
        StartRoutine(ScrollToCo(target->GetNode().Get<Rect>(), kScrollSeconds));
    }
}

Routine ShopUI::ScrollToCo(Ref<Rect> section, float scrollTime) {
    // The share of the scrolled length at which the section's top comes to the top of the view; 1 is the top.
    const auto destination = [this, section] {
        const Rect& content = *scroll->content;
        const float scrolled = content.Size().y - scroll->GetNode().Get<Rect>()->Size().y;
        // Content that fits into the view has nothing to scroll. Returning the top here also keeps
        // the division below away from zero.
        if (!section || scrolled <= 0) {
            return 1.0f;
        }
        const float depth = content.BoxIn(content.GetNode()).max.y - section->BoxIn(content.GetNode()).max.y;
        // With content 2000 high in a view of 800, 1200 can be scrolled. A section 624 below the
        // content's top gives 1 - (624 - 24) / 1200 = 0.5. Sections near the end would come out
        // below 0, and the clamp stops them at the bottom.
        return std::clamp(1 - (depth - kSectionLead) / scrolled, 0.0f, 1.0f);
    };

    const float start = Time::Now();
    while (Time::Now() - start < scrollTime) {
        const float t = std::clamp((Time::Now() - start) / scrollTime, 0.0f, 1.0f);
        const float position = scroll->Position().y;
        // The share t applies to the distance still left, not to the whole way, so halfway through
        // the time a single frame covers half of the rest. The target is worked out anew each
        // frame, so the scroll still arrives if the layout changes on the way.
        scroll->SetVerticalPosition(std::clamp(position + t * (destination() - position), 0.0f, 1.0f));
        co_await NextFrame();
    }
    // The loop ends by time, not by position, so this last step puts the section exactly in place.
    // It also makes a scroll time of zero an immediate jump.
    scroll->SetVerticalPosition(destination());
}

bool ShopUI::IsCarInGacha(MetaGame::ECard car) const {
    // Counts only packs that the last draw made visible; a hidden tile's pack is ignored even if
    // it has the car.
    if (IsShownWith(BasicCarGacha) && BasicCarGacha->AssignedTo()->HasCar(car)) {
        return true;
    }
    return std::ranges::any_of(FeaturedGachas, [car](const OptionalRef<GachaItem>& tile) {
        return IsShownWith(tile) && tile->AssignedTo()->HasCar(car);
    });
}

bool ShopUI::HasSpecialGacha() const {
    return std::ranges::any_of(FeaturedGachas, [](const OptionalRef<GachaItem>& tile) {
        // A special pack is recognised by the currency of its alternative price, whatever its
        // type. The basic packs are not considered.
        return IsShownWith(tile) && tile->AssignedTo()->AltPrice.id == UniIDs::CouponSCar;
    });
}

void ShopUI::ScrollChanged(Vec2 position) {
    DynamicTargetFPS::BoostWhileScrolling(position);
}

void ShopUI::OnAccount() {
    Singleton<PopupSettings>::DoIfNotNull([](PopupSettings& settings) { settings.OnAccount(); });
}

void ShopUI::OnSubscription() {
    // A second purchase must not begin while one is running, so the player gets a toast and the
    // popup stays closed.
    if (IsPurchaseRunning()) {
        ToastSystem::Show(EKey::CLOUDSAVE_PROCESSING);
        return;
    }
    Singleton<PopupSubscription>::DoIfNotNull([](PopupSubscription& pass) {
        pass.Assign(Game::settings().TrophyHunt->SubscriptionIAP.mainID());
        // The popup is shared, so an empty action replaces one that an earlier opener may have
        // set.
        pass.SetReturnAction([] {});
        pass.popup.Show();
    });
}

void ShopUI::OnSnippetShop() {
    PopupSnippetShop::OpenPopup();
}

void ShopUI::OnDealCards() {
    // Before the first Assign there is no player to pass to the popup, and the tap does nothing.
    if (IsAssigned()) {
        ShowPopup<PopupCards>(AssignedTo());
    }
}

}  // namespace vt

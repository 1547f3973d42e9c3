/*
 * Turns the settings into one flat list of products for the store. ListProducts walks each family
 * of offers and hands its records to Listings, which keeps one entry per main id. An entry carries
 * two ids: the main id, by which the game recognises a product, and the store id, which depends on
 * the platform. IAPImplementation opens the store with this list.
 */
#include "shop/purchases/Catalogue.h"

#include <algorithm>
#include <utility>

#include "events/BigEventConfig.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/text/Strings.h"
#include "platform/device/Device.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardConfig.h"
#include "shop/GrowthFundSettings.h"
#include "shop/PiggyBankSettings.h"
#include "shop/ShopConfig.h"
#include "shop/ShopDealConfig.h"
#include "shop/StarterDealConfig.h"

namespace vt {
namespace {

// Collects listings in the order they are added. The overloads for single records and gem packs
// differ in how they form the store id; both end in the three-argument Add, which drops
// duplicates.
struct Listings {
    std::vector<Store::Listing> all;

    void Add(const SpecialDealIAP& record, bool isSubscription = false) {
        Add(record, Device::IsAndroid() ? ToLower(record.GetAndroid()) : record.GetIOS(), isSubscription);
    }

    /// A gem pack's Android id is lower-cased before the China edition's id is put in, so that an id written in
    /// capitals still becomes the China edition's.
    void Add(const ShopConfig::HC& pack) {
        Add(pack.ToSpecialDealIAP(), Device::IsAndroid() ? pack.AndroidIdCorrected() : pack.GetIOS(), false);
    }

    void Add(const SpecialDealIAP& record, std::string storeId, bool isSubscription) {
        // The first record with an id wins, so the order of calls in ListProducts decides the
        // title, price and subscription flag. If a gem pack at 30 yuan and a later deal at 25
        // share an id, the listing keeps 30.
        if (std::ranges::find(all, record.mainID(), &Store::Listing::id) == all.end()) {
            all.push_back({.id = record.mainID(),
                           .storeId = std::move(storeId),
                           .isSubscription = isSubscription,
                           .title = record.RMBTitle,
                           .yuan = record.RMBPrice});
        }
    }

    void Add(const std::vector<PiggyBankTier>& tiers) {
        for (const PiggyBankTier& tier : tiers) {
            Add(tier.IAP);
        }
    }

    void Add(const DailyDealsConfig::Deals& deals) {
        for (const auto& deal : deals) {
            // Deals that cost no money are left out, so the store is never asked about them.
            if (deal->CostsMoney()) {
                Add(deal->IAP);
            }
        }
    }
};

}  // namespace

// Apart from StarterDealConfig, the settings objects used here are dereferenced unchecked and must
// be present.
std::vector<Store::Listing> ListProducts() {
    const GameSettings& settings = Game::settings();
    Listings listings;

    for (const auto& pack : settings.ShopConfig->HCs) {
        listings.Add(*pack);
    }
    for (const SpecialDealIAP& deal : settings.specialDealIAPs) {
        listings.Add(deal);
    }

    // The only listing marked as a subscription; the one-week pass below is an ordinary product
    // that can be bought again.
    listings.Add(settings.TrophyHunt->SubscriptionIAP, /*isSubscription=*/true);
    listings.Add(settings.TrophyHunt->SponsorBuyOneWeekIAP);
    listings.Add(settings.GrowthFundConfig->Level1IAP);
    listings.Add(settings.GrowthFundConfig->Level2IAP);

    listings.Add(settings.PiggyBankSettings->Tiers);
    // The tiers of every piggy bank event are listed, with no check of whether the event is
    // running.
    for (const PiggyBankEvent& event : settings.PiggyBankSettings->EventTiers) {
        listings.Add(event.Tiers);
    }

    listings.Add(settings.DailyDealsConfig->Daily);
    listings.Add(settings.DailyDealsConfig->Weekly);
    listings.Add(settings.DailyDealsConfig->Monthly);
    if (settings.StarterDealConfig) {
        listings.Add(settings.StarterDealConfig->IAP);
    }
    for (const auto& deal : settings.ShopDealConfigs) {
        listings.Add(deal->IAP);
    }
    for (const auto& pass : settings.DealCardConfigs) {
        // A pass without an iOS id is not for sale. GrantDayPasses makes the same test, so the two
        // must change together.
        if (!pass->IAP.IOS.empty()) {
            listings.Add(pass->IAP);
        }
    }

    listings.Add(settings.BigEvent->PassSettings->Level1IAP);
    listings.Add(settings.BigEvent->DailyDeals);
    listings.Add(settings.BigEvent->EventDeals);
    listings.Add(settings.SpeedStakeEvent->DailyDeals);
    listings.Add(settings.SpeedStakeEvent->EventDeals);
    return listings.all;
}

// Expects the main id, as held in StoreProduct::id, not the platform's store id.
bool IsRacerPassProduct(std::string_view id) {
    const TrophyHuntSettings& pass = *Game::settings().TrophyHunt;
    return id == pass.SubscriptionIAP.mainID() || id == pass.SponsorBuyOneWeekIAP.mainID();
}

}  // namespace vt

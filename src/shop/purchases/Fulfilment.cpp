/*
 * Gives the player what a paid product contains. GrantProduct wraps the profile and the product in
 * a Sale and offers it to each family of offers in turn; a family whose ids do not match does
 * nothing. No match ends the search, so a product sold by several families is granted by each of
 * them. The grants write straight into the profile and raise its action counter for most
 * purchases.
 */
#include <utility>

#include "events/BigEventConfig.h"
#include "events/TrophyHuntSettings.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "shop/DailyDealsConfig.h"
#include "shop/DealCardConfig.h"
#include "shop/DealCardData.h"
#include "shop/GrowthFundSettings.h"
#include "shop/PiggyBankData.h"
#include "shop/PiggyBankSettings.h"
#include "shop/ShopConfig.h"
#include "shop/ShopDealConfig.h"
#include "shop/StarterDealConfig.h"
#include "shop/purchases/Catalogue.h"

namespace vt {
namespace {

// A purchase weighs so much that the profile which holds it wins any merge.
constexpr int32_t kActionsOfADeal = 1000;
constexpr int32_t kActionsOfALastingPurchase = 10'000;

/// One paid product. Each family of offers grants what it sells under that product's id.
struct Sale {
    // Both are references, so a Sale must not outlive the profile or the product it was made from.
    GamePlayer& player;
    const StoreProduct& product;

    bool Is(const SpecialDealIAP& record) const { return record.mainID() == product.id; }

    // An id that belongs to no gem pack is normal here, as every product passes through, and
    // changes nothing.
    void GrantGemPack(const ShopConfig& shop) const {
        const auto found = std::ranges::find(shop.HCs, product.id, &ShopConfig::HC::mainID);
        if (found == shop.HCs.end()) {
            return;
        }

        const ShopConfig::HC& pack = **found;
        const HCTier tier = LHelp::GetIndexEnum<HCTier>(*found, shop.HCs);
        // The bonus must be chosen before the tier is added to FTIAPDeals below, or no purchase
        // would count as the first. With Count 100, FirstTimeAdditional 100 and BonusAdditional
        // 10, the first purchase gives 200 gems and the next 110.
        const int64_t bonus = Holds(player.FTIAPDeals, tier) ? pack.BonusAdditional : pack.FirstTimeAdditional;
        // IAPs gets an entry for each purchase, repeats included, while FTIAPDeals holds a tier
        // once.
        player.IAPs.push_back(tier);
        AddIfMissing(player.FTIAPDeals, tier);

        const auto gems = static_cast<int32_t>(pack.Count + bonus);
        UniAmount::ExpandAndCollect({UniAmount::Currency(UniIDs::HardCurrency, gems)});
        player.AddActionCounter(kActionsOfALastingPurchase);
        MPBehaviour::NotifyChange(&player);
    }

    // The subscription sets a receipt and a verified flag; the one-week pass instead stores the
    // profile's current week. Either one then runs Unlock10Steps.
    void GrantRacerPass(const TrophyHuntSettings& pass) const {
        if (Is(pass.SubscriptionIAP)) {
            // The pass is only active with a receipt, and a payment outside the store brings none.
            player.TrophyHuntSubscribedReceipt = product.receipt.empty() ? product.id : product.receipt;
            player.TrophyHuntVerified = true;
        }
        if (Is(pass.SponsorBuyOneWeekIAP)) {
            player.TrophyHuntSingleWeek = player.TrophyHuntWeek;
        }
        if (IsRacerPassProduct(product.id)) {
            TrophyHuntSettings::Unlock10Steps(player);
            MPBehaviour::NotifyChange(&player);
        }
    }

    // The caller pairs a record with the profile field that remembers it, and isBought writes into
    // that field directly. Buying the track again leaves it true but raises the counter once more.
    void GrantTrack(const SpecialDealIAP& track, bool& isBought) const {
        if (Is(track)) {
            isBought = true;
            player.AddActionCounter(kActionsOfALastingPurchase);
            MPBehaviour::NotifyChange(&player);
        }
    }

    // Only the tier of the first piggy bank counts as on offer. With no bank, no tier data or
    // another tier's id, nothing happens.
    void GrantPiggyBank(const PiggyBankSettings& settings) const {
        const PiggyBankTier* onOffer = player.PiggyBanks.empty() ? nullptr : player.PiggyBanks.front()->GetTierData();
        if (onOffer != nullptr && Is(onOffer->IAP)) {
            settings.Buy(player);
            player.AddActionCounter(kActionsOfADeal);
        }
    }

    void GrantDeals(const DailyDealsConfig::Deals& deals) const {
        // A purchase that was cancelled leaves its deal behind, which must not stand in another product's way.
        const auto started = std::exchange(DailyDealsConfig::CurrentlyBuying, nullptr);
        // Several deals may share one product id. If A and B do and the player started A, only A
        // is rewarded. If nothing was started, or a deal with another id was, both are, since
        // nothing tells them apart.
        const bool isOnlyStarted = started && Is(started->IAP);

        for (const auto& deal : deals) {
            if (Is(deal->IAP) && (!isOnlyStarted || deal->Id == started->Id)) {
                deal->Reward();
                player.AddActionCounter(kActionsOfADeal);
            }
        }
    }

    void GrantStarterDeal(const StarterDealConfig& deal) const {
        if (Is(deal.IAP)) {
            deal.Reward();
            player.AddActionCounter(kActionsOfADeal);
        }
    }

    // Follows the same rule as GrantDeals, but recognises the started deal by comparing the deals
    // themselves instead of an Id.
    void GrantShopDeals(const std::vector<Ref<ShopDealConfig>>& deals) const {
        const auto started = std::exchange(ShopDealConfig::CurrentlyBuyingDeal, nullptr);
        const bool isOnlyStarted = started && Is(started->IAP);

        for (const auto& deal : deals) {
            if (Is(deal->IAP) && (!isOnlyStarted || *deal == *started)) {
                deal->Reward();
                player.AddActionCounter(kActionsOfADeal);
            }
        }
    }

    void GrantDayPasses(const std::vector<Ref<DealCardConfig>>& passes) const {
        for (const auto& pass : passes) {
            // The empty id is tested first so that a pass that is not sold can never match a
            // product.
            if (!pass->IAP.IOS.empty() && Is(pass->IAP)) {
                DealCardData::Get(&player, pass->Name())->Buy();
                player.AddActionCounter(kActionsOfADeal);
                MPBehaviour::NotifyChange(&player);
            }
        }
    }
};

}  // namespace

void GrantProduct(const StoreProduct& product) {
    const GameSettings& settings = Game::settings();
    // Must be loaded before a purchase is granted, as it is dereferenced unchecked. The local
    // pointer keeps this profile alive for the Sale even if Game::gamePlayer is replaced during a
    // reward.
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    const Sale sale{*player, product};

    sale.GrantGemPack(*settings.ShopConfig);
    sale.GrantRacerPass(*settings.TrophyHunt);
    // The same grant serves both growth fund levels here and the event pass at the end; only the
    // record and the flag differ.
    sale.GrantTrack(settings.GrowthFundConfig->Level1IAP, player->GFIAP_L1);
    sale.GrantTrack(settings.GrowthFundConfig->Level2IAP, player->GFIAP_L2);
    sale.GrantPiggyBank(*settings.PiggyBankSettings);
    sale.GrantDeals(settings.DailyDealsConfig->IterateAllDealsSources_All());
    if (settings.StarterDealConfig) {
        sale.GrantStarterDeal(*settings.StarterDealConfig);
    }
    sale.GrantShopDeals(settings.ShopDealConfigs);
    sale.GrantDayPasses(settings.DealCardConfigs);
    sale.GrantTrack(settings.BigEvent->PassSettings->Level1IAP, player->EventPass1);
}

}  // namespace vt

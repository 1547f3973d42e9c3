/*
 * Turns the yuan thresholds of spending activities into amounts in the store's currency, and links
 * their tiers to the activity and the player's progress. Price questions run from the activity's
 * product id to a gem pack, then to the store's product and its metadata; a gap on that path ends
 * as 0 or an empty string. A tier asks its activity for prices through `ReletadSettings`, so
 * UpdateReferences has to run before GetRequirement.
 */
#include "events/ActivityRewardsSettings.h"

#include <algorithm>

#include "events/ActivityRewardsState.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/Lists.h"
#include "platform/core/math/Scalar.h"
#include "platform/core/reflect/Describe.h"
#include "shop/purchases/IAPImplementation.h"

namespace vt {
namespace {

std::string BaseId(const ActivityRewardsSettings& activity) {
    return Game::settings().CNVersion ? ShopConfig::HC::CNReplace(activity.BaseIAP) : activity.BaseIAP;
}

// A pack answers to its main id or to either platform's id, so a caller need not know which kind
// it holds. The first match in settings order wins; null when there is none.
std::shared_ptr<ShopConfig::HC> PackWithId(const std::string& id) {
    for (const auto& pack : Game::settings().ShopConfig->HCs) {
        if (pack->mainID() == id || pack->IosId == id || pack->AndroidIdCorrected() == id) {
            return pack;
        }
    }
    return nullptr;
}

std::shared_ptr<ShopConfig::HC> BasePack(const ActivityRewardsSettings& activity) {
    return PackWithId(BaseId(activity));
}

// Looks for the product through its pack first, and falls back to the bare id when there is no
// pack or the store has no product for it. Empty without a store, without a product, or when the
// product has no metadata yet.
std::optional<StoreProduct::Metadata> MetadataOf(const std::string& id) {
    if (!Game::iap) {
        return std::nullopt;
    }

    const auto pack = PackWithId(id);
    auto product = pack ? Game::iap->GetProduct(*pack) : nullptr;
    if (!product) {
        product = Game::iap->GetProductByString(id);
    }
    return product ? product->metadata : std::nullopt;
}

std::optional<StoreProduct::Metadata> BaseMetadata(const ActivityRewardsSettings& activity) {
    return MetadataOf(BaseId(activity));
}

}  // namespace

VT_RECORD(ActivityTier, RMBRequirement, Rewards, AlternativeRewards);
VT_CLASS(ActivityRewardsSettings, ScriptableObjectSafer, ID, BaseIAP, UnlockLeague, IsLocalTime, Duration,
         CanBeInParallel, Tiers);

// Scales by the base product's two prices: with a base of 10 yuan sold at 1.5, a tier of 100 yuan
// asks 100 / 10 * 1.5 = 15. A yuan price of 0 would divide by zero, so it gives infinity instead,
// which no finite spending reaches.
float ActivityTier::GetRequirement() const {
    const float baseYuan = ReletadSettings->GetBaseRMBPrice();
    return baseYuan > 0 ? static_cast<float>(RMBRequirement) / baseYuan * ReletadSettings->GetBasePrice() : kInfinity;
}

// One owned reward swaps the whole list, not just that entry. Ownership is tested on each call, so
// the answer can change once rewards are collected. The reference points into this tier.
const std::vector<UniAmount>& ActivityTier::GetRewards(const GamePlayer& player) const {
    const bool ownsOne = std::ranges::any_of(Rewards, [&](const UniAmount& reward) { return reward.IsOwned(player); });
    return ownsOne && !AlternativeRewards.empty() ? AlternativeRewards : Rewards;
}

Ref<ActivityRewardsSettings> ActivityRewardsSettings::Get(std::string_view id) {
    return FindBy(Game::settings().ActivityRewardsConfig, &ActivityRewardsSettings::ID, id);
}

void ActivityRewardsSettings::UpdateReferences(const GamePlayer& player) {
    for (const auto& activity : Game::settings().ActivityRewardsConfig) {
        const auto state = FindBy(player.ARStates, &ActivityRewardsState::ID, activity->ID);

        // Numbering restarts for each activity and follows the order of its tiers: the third has
        // index 2 and so claim bit 2. Reordering tiers would therefore move claims that are
        // already stored.
        int32_t index = 0;
        for (const auto& tier : activity->Tiers) {
            tier->RelatedIdx = index++;
            tier->ReletadSettings = activity;
            if (state) {
                tier->RelatedState = state;
            }
        }
    }
}

float ActivityRewardsSettings::GetBasePrice() const {
    const auto price = BaseMetadata(*this);
    return price ? price->price.ToFloat() : 0;
}

float ActivityRewardsSettings::GetBaseRMBPrice() const {
    const auto pack = BasePack(*this);
    // The yuan price comes from the settings, yet it counts as 0 without a store, which puts the
    // tiers out of reach in GetRequirement.
    return Game::iap && pack ? static_cast<float>(pack->RMBPrice) : 0;
}

std::string ActivityRewardsSettings::GetBaseRMBCurrency() const {
    const auto price = BaseMetadata(*this);
    return price ? price->currencyCode : std::string();
}

std::string ActivityRewardsSettings::GetConfiguredCurrency() const {
    const auto price = MetadataOf(BaseIAP);
    return price ? price->currencyCode : std::string();
}

}  // namespace vt

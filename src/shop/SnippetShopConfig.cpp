/*
 * Fills the player's blueprint shop and keeps it in step with the cars. `UpdateState` chooses
 * between a full draw, for a new season or an empty shop, and `FollowCars`, which edits the offers
 * in place. Both store their result in the profile and build car offers through `BlueprintOffer`.
 * Their return value decides whether listeners are notified.
 */
#include "shop/SnippetShopConfig.h"

#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "game/amounts/UniAmountGroup.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/packs/GachaConfig.h"
#include "platform/core/Lists.h"
#include "platform/core/random/Random.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "progress/SeasonData.h"
#include "shop/SnippetOfferState.h"

namespace vt {
namespace {

bool WantsBlueprints(const Card& card) {
    return card.GetBaseRarity() == MetaGame::Rank::Tier4 && card.NeedBlueprint();
}

UniAmount BlueprintOf(MetaGame::ECard car) {
    return UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(car), 1);
}

}  // namespace

VT_CLASS(SnippetShopConfig, ScriptableObjectSafer, Offers, SCarOffer, FeaturedSCarOffer, DiscountableCars);

void SnippetShopConfig::UpdateState(GamePlayer& player) const {
    // An empty shop counts as not drawn, so it is drawn again at the next call even within the
    // same season.
    const bool isDrawn = player.SnippetShopSeason == player.ActiveSeason->ID && !player.SnippetShop.empty();

    // The open shop calls this at every notification, so one without news would never end.
    if (isDrawn ? FollowCars(player) : DrawSeason(player)) {
        MPBehaviour::NotifyChange(&player);
    }
}

bool SnippetShopConfig::DrawSeason(GamePlayer& player) const {
    auto& shop = player.SnippetShop;
    // The season is stored before drawing, so the next call sees this draw as current and does not
    // replace it.
    player.SnippetShopSeason = player.ActiveSeason->ID;
    shop.clear();

    for (const auto& card : player.Cards) {
        if (WantsBlueprints(*card)) {
            shop.push_back(BlueprintOffer(card->type, Holds(DiscountableCars, card->type)));
        }
    }

    for (const SnippetShopOffer& offer : Offers) {
        // This is a copy, because the erasure below must not shrink the configured group.
        std::vector<UniAmount> candidates = offer.RewardOptions->Group;
        // Rewards whose id is already in the shop drop out, the car blueprints above included. An
        // offer left without candidates is skipped.
        std::erase_if(candidates, [&](const UniAmount& candidate) {
            return std::ranges::any_of(shop, [&](const auto& drawn) { return drawn->Reward.id == candidate.id; });
        });
        if (!candidates.empty()) {
            shop.push_back(offer.MakeState(Random::Pick(candidates)));
        }
    }
    return !shop.empty();
}

bool SnippetShopConfig::FollowCars(GamePlayer& player) const {
    auto& shop = player.SnippetShop;

    bool added = false;
    for (const auto& card : player.Cards) {
        const UniAmount blueprint = BlueprintOf(card->type);
        const auto isForCard = [&](const auto& offer) { return offer->Reward.IsSameType(blueprint); };

        // Removal applies to a car of any rarity, while an addition also needs the base rarity
        // that `WantsBlueprints` asks for.
        if (!card->NeedBlueprint()) {
            std::erase_if(shop, isForCard);
        } else if (WantsBlueprints(*card) && std::ranges::none_of(shop, isForCard)) {
            // A car that joins during the season is discounted only if it is listed and
            // `IsCarAnywhere` is false for it.
            const bool isDiscounted = Holds(DiscountableCars, card->type) && !GachaConfig::IsCarAnywhere(card->type);
            shop.push_back(BlueprintOffer(card->type, isDiscounted));
            added = true;
        }
    }
    return added;
}

std::shared_ptr<SnippetOfferState> SnippetShopConfig::BlueprintOffer(MetaGame::ECard car, bool isDiscounted) const {
    if (!isDiscounted) {
        return FeaturedSCarOffer.MakeState(BlueprintOf(car));
    }

    // Costs of 60 and 100 give a ratio of 0.6. The full price must not be zero, as it is the
    // divisor.
    const float ratio = static_cast<float>(SCarOffer.Cost.amount) / static_cast<float>(FeaturedSCarOffer.Cost.amount);
    return SCarOffer.MakeState(BlueprintOf(car), ratio);
}

}  // namespace vt

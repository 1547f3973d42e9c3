#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "lobby/toolkit/UIAnim.h"

namespace vt {

class GamePlayer;
class UniAmountUI;

/// Anything that can be granted, priced, spent or shown as a reward.
/// It is a plain value: assigning an amount, or a list of them, makes a deep copy.
struct UniAmount {
    /// The kind, which decides what `id` names.
    enum class Type : int32_t {
        CURRENCY,  ///< one of UniIDs
        SKIN,
        EMOJI,
        SMOKE,
        PLATE,
        MAGNETSECONDS,  ///< no id; the amount is a duration
        DOUBLESECONDS,  ///< no id; the amount is a duration
        EXPANDTO,       ///< UniIDs::Materials or UniIDs::Talents, for a car type that is still to be settled
        BLUEPRINT,      ///< the name of a MetaGame::ECard
        STICKER,        ///< a livery sticker's id in decimal
        CAR,            ///< the name of a MetaGame::ECard
        PART,           ///< the name of a PartDefinition
    };

    Type type = Type::CURRENCY;
    std::string id;
    int32_t amount = 0;
    int32_t expiration = 0;  ///< days that a plate stays valid; 0 for good

    static UniAmount Make(Type type, std::string_view id, int32_t amount, int32_t expiration = 0) {
        return {type, std::string(id), amount, expiration};
    }
    /// An amount of one of UniIDs.
    static UniAmount Currency(std::string_view id, int32_t amount) { return Make(Type::CURRENCY, id, amount); }

    bool operator==(const UniAmount&) const = default;

    UniAmount CopyWithDifferentAmount(int32_t count) const { return {type, id, count, expiration}; }
    bool IsSameType(const UniAmount& other) const { return type == other.type && id == other.id; }
    bool IsSame(const UniAmount& other) const { return IsSameType(other) && amount == other.amount; }

    // Settling an EXPANDTO amount. Every other kind passes through as it is.

    /// As the material or talent of this car type.
    UniAmount ExpandByType(MetaGame::Type carType) const;
    /// Draws a car type for each unit, and merges the results into `expanded`.
    void ExpandInto(std::vector<UniAmount>& expanded) const;

    // The current profile (UniAmountGrants.cpp).

    /// Grants the amount. The on-screen counter of gems, coins, trophies, energy or pass tokens keeps its old value
    /// until the reward has flown into it.
    void Collect() const;
    /// Grants a list of rewards and shows their summary.
    static void ExpandAndCollect(const std::vector<UniAmount>& all);
    /// What a "collect all" button does with the rewards it gathered: grants them and shows their summary, or says
    /// that there was nothing to collect.
    static void CollectAll(const std::vector<UniAmount>& gathered);
    /// Whether the amount is a currency that can be paid; with `apply` it is paid too. The views are not told.
    bool Spend(bool apply = true) const;
    void NotEnoughToast() const;
    /// Whether getting this again would be of no use to `player`.
    bool IsOwned(const GamePlayer& player) const;

    // Texts in the player's language (UniAmountTexts.cpp).

    /// The name, without a count.
    std::string ToTypeString() const;
    /// Without `isDefault`, a plate is described by how long it stays valid.
    std::string LocalizationDescription(bool isDefault = true) const;
    /// The name, with the count for a currency or a bundle.
    std::string ToString() const;

    // What views show (UniAmountViews.cpp).

    /// "x50", or a duration. Empty for a kind that is not counted.
    std::string GetCount(bool hideCountForSingle) const;
    /// "120/300": what the player owns, in red when it is too little, and what is needed.
    std::string GetCostCount() const;
    /// The name of the background among Game::uniRewards.
    std::string GetBGName() const;

    // Flights into the counters, for an amount that has just been granted (UniAmountFlights.cpp).

    /// Flies the amount from its view into its counter, if it has one on screen. A few kinds open a popup instead.
    void VisualCollect(Ref<UniAmountUI> rui) const;
    /// Counts up when the first icon lands, and cannot be cut short. The start, the slider and the text may be none,
    /// and a `max` of 0 is no limit.
    void FlyCurrency(UIAnim::BlockingType blocking, Ref<Node> start, Ref<SinkEffect> target, Ref<SpriteSet> sanim,
                     Ref<Slider> targetSlider, Ref<Text> targetText, int64_t max, int64_t fromValue, int64_t toValue,
                     float timeLengthOffset = 0, std::function<void()> changeAction = {}) const;
    /// Bursts out of the view's icon with a named effect of the toast layer, and counts up after a fixed time.
    static void FlyCurrency(UIAnim::BlockingType blocking, Ref<UniAmountUI> rui, int64_t prev, int64_t current,
                            int64_t amount, Ref<Text> textToAnimate, Ref<SinkEffect> target, Ref<SpriteSet> animSprites,
                            std::string explosinEffect);
    /// How many icons stand for a count: from 1 to 15.
    static int FlyingItemCount(int64_t count);

    // Lists. Where several entries have the kind and the id, the first is the one that changes.

    static void MergeIntoList(const UniAmount& added, std::vector<UniAmount>& list);
    static void AddUniAmount(std::vector<UniAmount>& list, Type type, std::string_view id, int32_t amount);
    /// An amount of 0 removes the entry.
    static void SetUniAmount(std::vector<UniAmount>& list, Type type, std::string_view id, int32_t amount);
    /// The total of all entries of the kind and the id.
    static int32_t GetUniAmount(const std::vector<UniAmount>& list, Type type, std::string_view id);
    static std::vector<UniAmount> GetHCCost(int32_t gems);

    /// One entry for each kind and id, in the order of their first appearance.
    template <class... Lists>
    static std::vector<UniAmount> Merge(const Lists&... lists) {
        std::vector<UniAmount> merged;
        (MergeAllIntoList(lists, merged), ...);
        return merged;
    }

    static void MergeAllIntoList(const std::vector<UniAmount>& added, std::vector<UniAmount>& list);
};

}  // namespace vt

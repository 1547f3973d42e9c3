#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GachaConfig;
class NonOwnedCardItem;
class NonOwnedCardSection;
class PartSection;
class PartWidget;
class RewardChanceItem;
class ScrollArea;
class Text;
struct GachaFeaturing;
struct LuckyWheelTier;

/// The odds of a pack's ranks, as the settings give them for showing: "12.5% chance, guaranteed within 10 pulls".
struct PackOdds {
    /// S, A, B, C.
    static std::array<std::string, 4> Texts(const GachaConfig& pack);
    /// Lays the popup's list out at once, and again a frame later, from its top.
    static Routine FixLayout(Ref<ScrollArea> scroll);
};

/// What a car pack can give: the odds of each rank, every car of each with the featured ones first, the guarantees of
/// the featured S car, and what a duplicate turns into. It only shows.
class PopupGachaInfo final : public MPBehaviourOf<Ref<GachaConfig>> {
public:
    Singleton<PopupGachaInfo> singleton;
    PopupCapability<PopupGachaInfo> popup;
    Ref<ScrollArea> Scroll;
    Ref<Text> Title;
    std::vector<Ref<Node>> FeaturedOnlyGroups;
    Ref<NonOwnedCardItem> FeaturedSRank;
    std::vector<Ref<NonOwnedCardItem>> FeaturedARank;
    Ref<NonOwnedCardSection> RankS, RankA, RankB, RankC;
    Ref<Text> RankChancesS, RankChancesA, RankChancesB, RankChancesC;
    Ref<Text> DuplicateDropsRankS, DuplicateDropsRankA, DuplicateDropsRankB, DuplicateDropsRankC;
    Ref<Text> DuplicateFullDropsRankS, DuplicateFullDropsRankA, DuplicateFullDropsRankB, DuplicateFullDropsRankC;
    Ref<Node> SpecialGuarantees;
    Ref<Text> SpecialGuaranteesText, DeviationGuaranteeText, FirstNGuaranteeText, RankSBoostedDropRateText,
        LimitedCarPackDescText;

    void Assign(Ref<GachaConfig> pack) override;
    /// The car details that a tile opens come back here when they close.
    void Reopen();
    void OnClose();

private:
    /// Shows the arrows of the section's cars that are in the group, and moves those cars to its front.
    void MarkFeatured(NonOwnedCardSection& section, const GachaFeaturing* group);
    void ShowGuarantees(const GachaConfig& pack);
    static Routine ReopenWhenClear(Ref<PopupGachaInfo> popup);

    Ref<GachaConfig> lastPack;
};

/// What a part pack can give: the odds of each rarity and every part of it.
class PopupPartGachaInfo final : public MPBehaviourOf<Ref<GachaConfig>> {
public:
    Singleton<PopupPartGachaInfo> singleton;
    PopupCapability<PopupPartGachaInfo> popup;
    Ref<ScrollArea> Scroll;
    Ref<Text> Title;
    Ref<vt::PartWidget> PartWidget;
    Ref<Text> RankChancesS, RankChancesA, RankChancesB, RankChancesC;
    Ref<PartSection> SectionRankS, SectionRankA, SectionRankB, SectionRankC;

    void Assign(Ref<GachaConfig> pack) override;
    void OnClose();
};

/// The prizes of the big event's wheel, with their chances.
class PopupRewardChances final : public MPBehaviourOf<std::vector<std::shared_ptr<LuckyWheelTier>>> {
public:
    Singleton<PopupRewardChances> singleton;
    PopupCapability<PopupRewardChances> popup;
    std::vector<Ref<RewardChanceItem>> Items;

    void Assign(std::vector<std::shared_ptr<LuckyWheelTier>> tiers) override;
    void OnClose();
};

}  // namespace vt

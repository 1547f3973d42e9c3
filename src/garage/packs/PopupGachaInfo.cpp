/*
 * Fills three popups: the contents of a car pack, those of a part pack, and a wheel's prizes. Each
 * Assign binds the data, writes it into the controls and installs the ShowDelegate that settles
 * the layout, so it has to come before the popup is shown. The car popup can also return after a
 * detour: its tiles call Reopen, which waits until no popup is showing, assigns the pack again and
 * shows it. Nothing here makes a draw or touches a player's counters.
 */
#include "garage/packs/PopupGachaInfo.h"

#include <algorithm>

#include "car/stats/CarConfig.h"
#include "events/BigEventConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/popups/PopupSystem.h"
#include "framework/popups/rows/RewardChanceItem.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "garage/UpgradeConfig.h"
#include "garage/packs/GachaConfig.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/views/PartItem.h"
#include "garage/parts/views/PartSection.h"
#include "garage/parts/views/PartWidget.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/NonOwnedCardItem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/controls/ScrollArea.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace vt {

VT_CLASS(PopupGachaInfo, MPBehaviour, singleton, popup, Scroll, Title, FeaturedOnlyGroups, FeaturedSRank, FeaturedARank,
         RankS, RankA, RankB, RankC, RankChancesS, RankChancesA, RankChancesB, RankChancesC, DuplicateDropsRankS,
         DuplicateDropsRankA, DuplicateDropsRankB, DuplicateDropsRankC, DuplicateFullDropsRankS,
         DuplicateFullDropsRankA, DuplicateFullDropsRankB, DuplicateFullDropsRankC, SpecialGuarantees,
         SpecialGuaranteesText, DeviationGuaranteeText, FirstNGuaranteeText, RankSBoostedDropRateText,
         LimitedCarPackDescText);
VT_METHODS(PopupGachaInfo, Reopen, OnClose);
VT_CLASS(PopupPartGachaInfo, MPBehaviour, singleton, popup, Scroll, Title, PartWidget, RankChancesS, RankChancesA,
         RankChancesB, RankChancesC, SectionRankS, SectionRankA, SectionRankB, SectionRankC);
VT_METHODS(PopupPartGachaInfo, OnClose);
VT_CLASS(PopupRewardChances, MPBehaviour, singleton, popup, Items);
VT_METHODS(PopupRewardChances, OnClose);

namespace {

using EKey = Localization::EKey;
using Rank = MetaGame::Rank;
using ECard = MetaGame::ECard;

// Takes a fraction and gives at most two decimals: 0.125 becomes "12.5". The percent sign is not
// added here.
std::string Percent(float share) {
    return Format("{0:0.##}", share * 100);
}

/// Null for a pack without a group of the tier.
const GachaFeaturing* GroupOf(const GachaConfig& pack, Rank tier) {
    // When several groups have the same tier, the first in the pack's order wins.
    const auto found = std::ranges::find(pack.Featuring, tier, &GachaFeaturing::Tier);
    return found != pack.Featuring.end() ? &*found : nullptr;
}

/// The car that heads the pack's S group, or COMINGSOON when there is none. A group may list no car.
ECard FeaturedSCar(const GachaConfig& pack) {
    const GachaFeaturing* group = GroupOf(pack, Rank::Tier4);
    return group && !group->Cars.empty() ? group->Cars.front() : ECard::COMINGSOON;
}

}  // namespace

std::array<std::string, 4> PackOdds::Texts(const GachaConfig& pack) {
    // The percentage comes from the display fields and the count from the tier's curve. Editing a
    // curve therefore moves the count but not the percentage, which has to be changed along with
    // it.
    const auto guaranteed = [&](float chance, const Curve& curve) {
        return Format(TextOf(EKey::GACHADETAILDROPRATEGUARANTEED), Percent(chance),
                      GachaConfig::GetGuaranteeDisplayCount(curve));
    };
    return {guaranteed(pack.DisplayChanceTier4, pack.Tier4), guaranteed(pack.DisplayChanceTier3, pack.Tier3),
            Format(TextOf(EKey::GACHADETAILDROPRATE), Percent(pack.DisplayChanceTier2)),
            Format(TextOf(EKey::GACHADETAILDROPRATE), Percent(pack.DisplayChanceTier1))};
}

// The reference is passed by value so that the routine keeps its own across the wait, and it is
// tested again afterwards because the view may be gone by then.
Routine PackOdds::FixLayout(Ref<ScrollArea> scroll) {
    ScrollToTopSettled(*scroll);
    co_await NextFrame();
    if (scroll) {
        ScrollToTopSettled(*scroll);
    }
}

void PopupGachaInfo::Assign(Ref<GachaConfig> pack) {
    MPBehaviourOf::Assign(pack);
    // ReopenWhenClear falls back on this once the popup has been unbound.
    lastPack = pack;
    popup.ShowDelegate = [this] { StartRoutine(PackOdds::FixLayout(Scroll)); };
    const GachaConfig& config = *pack;

    ShowGuarantees(config);

    // The title takes the first car of the first group, whatever that group's tier, whereas
    // ShowGuarantees looks for the S group. Without such a car the placeholder is filled with
    // empty text.
    std::string headliner;
    if (config.Type == GachaConfig::GachaType::CAR && !config.Featuring.empty() &&
        !config.Featuring.front().Cars.empty() && config.Featuring.front().Cars.front() != ECard::COMINGSOON) {
        headliner = CardLabels::NameText(config.Featuring.front().Cars.front());
    }
    SetText(Title, Format(Game::localization->Get(config.LocalizationKey), headliner));

    // The sections need their tiles before MarkFeatured runs below, since it compares the car
    // assigned to each tile with the group.
    RankS->Assign(config.AllRankS);
    RankA->Assign(config.AllRankA);
    RankB->Assign(config.AllRankB);
    RankC->Assign(config.AllRankC);

    const bool isFeaturing = !config.Featuring.empty();
    for (const Ref<Node>& group : FeaturedOnlyGroups) {
        group->SetActive(isFeaturing);
    }
    // A tile may call back after this popup is gone, so the callback holds a reference that it can
    // test instead of a bare this.
    const auto comeBack = [self = Ref<PopupGachaInfo>(this)] {
        if (self) {
            self->Reopen();
        }
    };
    // A redraw starts from unmarked sections, since a group that lists no car marks none.
    MarkFeatured(*RankS, nullptr);
    MarkFeatured(*RankA, nullptr);
    // A group may list no car: it then features none, and an A group hides every tile of an earlier pack.
    for (const GachaFeaturing& group : config.Featuring) {
        switch (group.Tier) {
            case Rank::Tier4:
                if (!group.Cars.empty()) {
                    FeaturedSRank->Assign(CarConfig::GetCardSafe(group.Cars.front()));
                    FeaturedSRank->ComeBackAction = comeBack;
                }
                MarkFeatured(*RankS, &group);
                break;
            case Rank::Tier3:
                // Each tile is either filled or hidden. With three tiles and two cars, the third
                // tile is hidden; with four cars, the fourth gets no tile here but is still marked
                // in the section below.
                for (size_t i = 0; i < FeaturedARank.size(); ++i) {
                    const bool isShown = i < group.Cars.size();
                    FeaturedARank[i]->GetNode().SetActive(isShown);
                    if (isShown) {
                        FeaturedARank[i]->Assign(CarConfig::GetCardSafe(group.Cars[i]));
                        FeaturedARank[i]->ComeBackAction = comeBack;
                    }
                }
                MarkFeatured(*RankA, &group);
                break;
            case Rank::Tier2:
                MarkFeatured(*RankB, &group);
                break;
            case Rank::Tier1:
                MarkFeatured(*RankC, &group);
                break;
            default:
                break;
        }
    }
    // Only the S and A cars carry arrows; a B or C group still comes first in its section.
    for (NonOwnedCardSection* section : {RankB.Get(), RankC.Get()}) {
        for (const Ref<NonOwnedCardItem>& tile : section->Items) {
            SetActiveIfNeeded(tile->GreenArrow, false);
            tile->ComeBackAction = comeBack;
        }
    }

    const auto odds = PackOdds::Texts(config);
    SetText(RankChancesS, odds[0]);
    SetText(RankChancesA, odds[1]);
    SetText(RankChancesB, odds[2]);
    SetText(RankChancesC, odds[3]);

    const UpgradeConfig& upgrades = *Game::settings().UpgradeConfig;
    // Both arrays run from C to S, the reverse of the odds above, so that the index is also the
    // index into the conversion lists. A list that is too short leaves its text out: with three
    // entries in each, S at index 3 shows just the blueprint line and an empty full conversion.
    const std::array drops{DuplicateDropsRankC, DuplicateDropsRankB, DuplicateDropsRankA, DuplicateDropsRankS};
    const std::array fullDrops{DuplicateFullDropsRankC, DuplicateFullDropsRankB, DuplicateFullDropsRankA,
                               DuplicateFullDropsRankS};
    for (size_t rank = 0; rank < drops.size(); ++rank) {
        const auto& conversion = upgrades.OwnedCarConversionByRank;
        const auto& full = upgrades.OwnedCarConversionByRankFull;
        SetText(drops[rank], Format(TextOf(EKey::UNI_BLUEPRINT), 1) + "\n" +
                                 (rank < conversion.size() ? conversion[rank].ToString() : std::string()));
        SetText(fullDrops[rank], rank < full.size() ? full[rank].ToString() : std::string());
    }
}

void PopupGachaInfo::ShowGuarantees(const GachaConfig& pack) {
    const ECard car = FeaturedSCar(pack);
    if (car == ECard::COMINGSOON) {
        SpecialGuarantees->SetActive(false);
        return;
    }

    // FeaturedSCar has just taken a car from this same group, so GroupOf cannot return null here.
    const GachaFeaturing& group = *GroupOf(pack, Rank::Tier4);
    const std::string name = CardLabels::NameText(car);
    if (group.FirstNGuaranteed > 0) {
        SetText(FirstNGuaranteeText, Format(TextOf(EKey::GACHADETAILGUARANTEEFIRSTS), name));
    }
    if (group.DeviationPity >= 1) {
        SetText(DeviationGuaranteeText, Format(TextOf(EKey::GACHADETAILGUARANTEENEXTS), name, name));
    }
    // Either guarantee is enough to show the block, and each line then appears by its own
    // condition. With FirstNGuaranteed 0 and DeviationPity 2, only the deviation line is visible.
    // A DeviationPity of 0 counts as off, just like -1.
    const bool hasGuarantees = group.FirstNGuaranteed > 0 || group.DeviationPity >= 1;
    if (hasGuarantees) {
        SetText(SpecialGuaranteesText, Format(TextOf(EKey::GACHADETAILGUARANTEE), name));
    }
    SpecialGuarantees->SetActive(hasGuarantees);
    SetActiveIfNeeded(FirstNGuaranteeText, group.FirstNGuaranteed > 0);
    SetActiveIfNeeded(DeviationGuaranteeText, group.DeviationPity >= 1);
    // These two texts depend only on there being a featured S car, not on a guarantee.
    SetText(RankSBoostedDropRateText, Format(TextOf(EKey::GACHADETAILBOOSTEDRANKSDESC), name));
    SetText(LimitedCarPackDescText, Format(TextOf(EKey::GACHADETAILSPECIALPACKDESC), name));
}

// A null group clears every arrow and moves nothing, but still sets the callbacks.
void PopupGachaInfo::MarkFeatured(NonOwnedCardSection& section, const GachaFeaturing* group) {
    const auto comeBack = [self = Ref<PopupGachaInfo>(this)] {
        if (self) {
            self->Reopen();
        }
    };
    int next = 0;
    // The walk uses a copy of the list, so changes to the section's own list cannot disturb it.
    // Featured tiles keep their order in the section, not the group's order: tiles 5, 8, 9, 2 with
    // a group of 2 and 8 end up as 8, 2, 5, 9.
    for (const Ref<NonOwnedCardItem>& tile : std::vector(section.Items)) {
        const bool isFeatured =
            group && tile->IsAssigned() && std::ranges::count(group->Cars, tile->AssignedTo()->EType) > 0;
        SetActiveIfNeeded(tile->GreenArrow, isFeatured);
        if (isFeatured) {
            tile->GetNode().SetSiblingIndex(next++);
        }
        tile->ComeBackAction = comeBack;
    }
}

// The routine is static and gets a reference to the popup, so it can notice after its waits that
// the popup no longer exists.
void PopupGachaInfo::Reopen() {
    StartRoutine(ReopenWhenClear(Ref<PopupGachaInfo>(this)));
}

Routine PopupGachaInfo::ReopenWhenClear(Ref<PopupGachaInfo> popup) {
    // The closing screen hides the popups after it has called back, and the popups unbind as they hide, so the pack
    // is held here.
    const Ref<GachaConfig> pack = popup->IsAssigned() ? popup->AssignedTo() : popup->lastPack;
    // One frame always passes before the first check, which gives the closing screen time to hide
    // the popups. After that, the loop holds back for as long as another popup is showing.
    co_await NextFrame();
    while (PopupSystem::ShowingPopup()) {
        co_await NextFrame();
    }
    if (popup && pack) {
        // Assign comes first because it restores the binding and installs the delegate for the
        // show.
        popup->Assign(pack);
        popup->popup.Show();
    }
}

void PopupGachaInfo::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupPartGachaInfo::Assign(Ref<GachaConfig> pack) {
    MPBehaviourOf::Assign(pack);
    popup.ShowDelegate = [this] { StartRoutine(PackOdds::FixLayout(Scroll)); };
    SetText(Title, Game::localization->Get(pack->LocalizationKey));

    const auto odds = PackOdds::Texts(*pack);
    SetText(RankChancesS, odds[0]);
    SetText(RankChancesA, odds[1]);
    SetText(RankChancesB, odds[2]);
    SetText(RankChancesC, odds[3]);

    // By rarity, from Tier1 (C) to Tier4 (S); rarer parts are not listed.
    std::array<std::vector<std::shared_ptr<PartInstance>>, 4> byRarity;
    // Instances without an id are enough for display; CreateInstance would use up the profile's
    // part ids each time the popup is filled.
    for (const Ref<PartDefinition> definition : Game::settings().PartsConfig->Set) {
        const auto rarity = static_cast<size_t>(definition->Rarity);
        if (rarity < byRarity.size()) {
            byRarity[rarity].push_back(definition->CreateInstanceNoID());
        }
    }
    // Listed from C to S to match the indices of byRarity, whose lists are moved out and not used
    // again.
    const std::array sections{SectionRankC, SectionRankB, SectionRankA, SectionRankS};
    for (size_t rarity = 0; rarity < sections.size(); ++rarity) {
        sections[rarity]->Assign(std::move(byRarity[rarity]));
        for (const Ref<PartItem>& tile : sections[rarity]->Items()) {
            // All tiles of the four sections share this one widget, which is why it can only be
            // set once Assign has given the sections their parts.
            tile->Widget = PartWidget;
        }
    }
    // The widget starts hidden for each pack.
    PartWidget->GetNode().SetActive(false);
}

void PopupPartGachaInfo::OnClose() {
    popup.popupSystem->HideAllPopups();
}

void PopupRewardChances::Assign(std::vector<std::shared_ptr<LuckyWheelTier>> tiers) {
    // The base receives a copy, since the next line moves the list away.
    MPBehaviourOf::Assign(tiers);
    AssignSubArray(std::move(tiers), Items, 0);
    popup.ShowDelegate = [this] {
        if (!Items.empty() && Items.front()) {
            // The text inside the first item is laid out before the popup's root, so the outer
            // pass can work from the inner one's new size.
            Layout::RebuildNow(*Items.front()->ChanceText->GetNode().Get<Rect>());
        }
        Layout::RebuildNow(*GetNode().Get<Rect>());
    };
}

void PopupRewardChances::OnClose() {
    popup.popupSystem->HideAllPopups();
}

}  // namespace vt

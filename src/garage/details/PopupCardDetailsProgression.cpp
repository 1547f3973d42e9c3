// The stats, upgrade and rank pages of the car details: what they offer, and the level-ups, upgrades and rank-ups.

#include <algorithm>
#include <limits>

#include "car/stats/CarConfig.h"
#include "framework/activitylog/CJLHHelper.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/amounts/UniAmountList.h"
#include "game/amounts/UniAmountUI.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/BlueprintData.h"
#include "garage/UpgradeConfig.h"
#include "garage/details/CarUpgradeItem.h"
#include "garage/details/CardDetailItems.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartDefinition.h"
#include "garage/tiles/OwnedCardItem.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/LayoutItem.h"
#include "progress/TaskSettings.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using DetailPage = PopupCardDetails::DetailPage;

const UpgradeConfig& Upgrades() {
    return *Game::settings().UpgradeConfig;
}

// Blueprints belong to one car, so the amount carries the enum name of the card's type.
UniAmount Blueprints(const Card& card, int32_t count) {
    return UniAmount::Make(UniAmount::Type::BLUEPRINT, EnumName(card.type), count);
}

/// A cost's count gives way down to the smallest text size and no further, so that beyond it the bar's buttons make
/// room, and even the most that a counter holds is read whole.
void KeepWhole(UniAmountUI& cost) {
    Text& count = *cost.CostCountText;
    count.GetNode().GetOrAdd<LayoutItem>()->SetMinWidth(count.LeastWidth());
}

// Has no upper bound of its own: callers first check that the rank is below CurrentMaxRank.
MetaGame::Rank NextRank(MetaGame::Rank rank) {
    return static_cast<MetaGame::Rank>(static_cast<int32_t>(rank) + 1);
}

}  // namespace

// With three views and two costs, views 0 and 1 are filled and view 2 is hidden; an empty list
// hides them all.
void PopupCardDetails::SetCosts(const std::vector<UniAmount>& costs) {
    for (size_t i = 0; i < Costs.size(); ++i) {
        const bool shown = i < costs.size();
        Costs[i]->GetNode().SetActive(shown);
        if (shown) {
            Costs[i]->Assign(costs[i]);
            // Comes after Assign, since the width is measured from the text just set.
            KeepWhole(*Costs[i]);
        }
    }
}

void PopupCardDetails::UpdateStats() {
    const Card& card = *AssignedTo();
    const bool active = IsPageActive(DetailPage::Stats);
    ActionGroup->GetNode().SetActive(true);
    HideActions();
    ButtonLevelUp->SetActive(active);
    ButtonLevelMax->SetActive(active);

    // At the top level the buttons stay and only the cost goes; a press then gets the maxed-out
    // toast from BuyLevels.
    if (card.IsMaxLevel()) {
        CostGroup->SetActive(false);
        return;
    }

    CostGroup->SetActive(active);
    // Levels count from 1 and the table from 0: level 3 pays entry 2, so the table needs at least
    // 3 entries for it.
    if (std::ssize(Upgrades().LevelUpCosts) >= card.level) {
        SetCosts(Upgrades().LevelUpCosts[card.level - 1].GetExapndedByType(card.GetCardType()).Items);
    }
}

void PopupCardDetails::UpdateUpgrade() {
    const Card& card = *AssignedTo();
    const bool active = IsPageActive(DetailPage::Upgrade);
    ActionGroup->GetNode().SetActive(true);
    HideActions();
    ButtonUpgrade->SetActive(active);

    const UniAmountList* price = UpgradeConfig::GetUpgradeCost(card);
    const bool more = card.upgrade < std::ssize(CarConfig::UpgradeTiers);
    CostGroup->SetActive(more && active);
    if (more) {
        // A step without a price hides all the amounts instead of leaving those of another page.
        SetCosts(price != nullptr ? price->GetExapndedByType(card.GetCardType()).Items : std::vector<UniAmount>{});
    }
}

void PopupCardDetails::UpdateRank() {
    const Card& card = *AssignedTo();
    const bool active = IsPageActive(DetailPage::Rank);
    ActionGroup->GetNode().SetActive(true);
    HideActions();
    // The cost row stays off unless a further rank exists and asks for blueprints.
    CostGroup->SetActive(false);
    ButtonRankUp->SetActive(active);

    const int32_t needed = UpgradeConfig::GetRankUpBlueprintCount(*CarConfig::GetCardSafe(card.type), card.rank);
    if (needed > 0 && card.rank < Upgrades().CurrentMaxRank) {
        SetCosts({Blueprints(card, needed)});
        CostGroup->SetActive(active);
    }
}

// Gives null silently without a profile; the toast is for a card missing from the player's Cards.
// A non-null result therefore also means that Game::gamePlayer is set, which the callers rely on
// when they dereference it.
std::shared_ptr<Card> PopupCardDetails::OwnedCardOrToast() const {
    if (!Game::gamePlayer) {
        return nullptr;
    }

    std::shared_ptr<Card> card = AssignedTo();
    if (!card || !Holds(Game::gamePlayer->Cards, card)) {
        ToastSystem::Show(EKey::TOASTCARNOTOWNED);
        return nullptr;
    }
    return card;
}

// Expects a card below its top level, as at() throws past the end of the cost table. Spend(false)
// only asks whether the price can be met, so a refusal costs nothing. A card at level 4 pays entry
// 3 and leaves at level 5.
bool PopupCardDetails::BuyLevel(Card& card) {
    const UniAmountList price = Upgrades().LevelUpCosts.at(card.level - 1).GetExapndedByType(card.GetCardType());
    if (!price.Spend(false)) {
        price.NotEnoughToast();
        return false;
    }

    price.Spend();
    ++card.level;
    return true;
}

// Call it once the card holds its new values: the change is notified first, then the popup takes
// the card in again and the page is redrawn by force.
void PopupCardDetails::AfterChange(const std::shared_ptr<Card>& card, DetailPage page) {
    NotifyChange(card);
    NotifyChange(Game::gamePlayer);
    ReAssign();
    UpdatePages(true, page);
}

void PopupCardDetails::OnLevelUp() {
    BuyLevels(1);
}

void PopupCardDetails::OnLevelMax() {
    BuyLevels(std::numeric_limits<int32_t>::max());
}

void PopupCardDetails::BuyLevels(int32_t most) {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }
    if (card->IsMaxLevel()) {
        ToastSystem::Show(EKey::CARLEVELMAXOUT);
        return;
    }

    // Each level is paid on its own, so that the player gets as far as the money goes.
    int32_t gained = 0;
    // The count is tested first, so that a single level-up does not try, and toast about, a
    // second. From level 3 with money for two levels, OnLevelMax reaches level 5; the next
    // BuyLevel shows the shortage and ends the loop with 2 gained.
    while (gained < most && !card->IsMaxLevel() && BuyLevel(*card)) {
        ++gained;
    }
    if (gained == 0) {
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    // Counts as one action however many levels were gained.
    player.AddActionCounter(1);
    ToastSystem::Show(EKey::CARLEVELUP);
    CJLHHelper::Log_CarUpgradeLevelUp(player);
    AfterChange(card, DetailPage::Stats);
}

void PopupCardDetails::OnUpgrade() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }
    // Must precede the rank test, which indexes UpgradeTiers with this count.
    if (card->upgrade >= std::ssize(CarConfig::UpgradeTiers)) {
        ToastSystem::Show(EKey::CARUPGRADEMAXOUT);
        return;
    }
    // The entry at the current count is the least rank for the next upgrade: after 2 upgrades,
    // entry 2 is compared.
    if (card->rank < CarConfig::UpgradeTiers.at(card->upgrade)) {
        ToastSystem::Show(EKey::CARUPGRADELOCKED);
        return;
    }

    const UniAmountList* stored = UpgradeConfig::GetUpgradeCost(*card);
    if (stored == nullptr) {
        return;
    }
    const UniAmountList price = stored->GetExapndedByType(card->GetCardType());
    if (!price.Spend(false)) {
        price.NotEnoughToast();
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    price.Spend();
    player.AddActionCounter(1);
    ++card->upgrade;
    ToastSystem::Show(EKey::CARUPGRADED);
    TaskSettings::IncreaseStep(&player, TASK::ENEABLEUPGRADES, 1);
    CJLHHelper::Log_CarUpgradeLevelUp(player);
    AfterChange(card, DetailPage::Upgrade);

    if (Game::lowImportantData) {
        Game::lowImportantData->FinishedUpgradeTutorial = true;
        Game::lowImportantData->Save();
    }
}

void PopupCardDetails::OnRankUp() {
    const std::shared_ptr<Card> card = OwnedCardOrToast();
    if (!card) {
        return;
    }

    const int32_t needed = UpgradeConfig::GetRankUpBlueprintCount(*CarConfig::GetCardSafe(card->type), card->rank);
    if (needed <= 0 || card->rank >= Upgrades().CurrentMaxRank) {
        ToastSystem::Show(EKey::CARRANKMAXOUT);
        return;
    }
    if (BlueprintData::GetAmount(card->type) < needed) {
        // The toast is given the car's blueprint with a count of 1, not the number short.
        Blueprints(*card, 1).NotEnoughToast();
        return;
    }

    GamePlayer& player = *Game::gamePlayer;
    // A negative amount takes blueprints away: with 25 held and 20 needed, 5 remain.
    BlueprintData::AddAmount(card->type, -needed);
    player.AddActionCounter(1);
    card->rank = NextRank(card->rank);
    CJLHHelper::Log_CarRankUp(player);
    AfterChange(card, DetailPage::Rank);
    ToastSystem::Show(EKey::CARRANKUP);
}

void PopupCardDetails::BuildRankupPreview(const Card& card) {
    // The stats of the card itself are still in the car's cache.
    const CarConfig& car = *CarConfig::GetCardSafe(card.type);
    RankupBeforeCard->Assign(AssignedTo());
    // Must run before ComputeStats below, which overwrites the same car's cache with the stats of
    // the next rank.
    RankupBefore->Assign(MainStats(car));

    const bool canRise = card.rank < Upgrades().CurrentMaxRank;
    RankupAfter->GetNode().SetActive(canRise);
    RankupAfterCard->GetNode().SetActive(canRise);
    RankupUpgradesUpgrade->GetNode().SetActive(canRise);
    if (!canRise) {
        return;
    }

    // A new copy each time, so that the preview shows the level and upgrades that the card has now.
    rankupPreview = card.Copy();
    // The rank rises on the copy alone, so the player's card keeps its own.
    rankupPreview->rank = NextRank(card.rank);
    SetText(RankupUpgradesUpgrade, Game::localization->Get(EKey::RANKUPUPGRADESUPGRADE));
    // From here the cache holds the next rank's stats; code that needs the card's own must compute
    // them again, as BindUpgradeItems does.
    RankupAfter->Assign(MainStats(ComputeStats(card, rankupPreview->rank)));
    RankupAfterCard->Assign(rankupPreview);
}

void PopupCardDetails::BindUpgradeItems(const std::shared_ptr<Card>& card) {
    // The rows judge their conditions by the stats in the car's cache, which must be the card's own and not those of
    // the rank-up preview.
    const Ref<CarConfig> car = CarConfig::GetCardSafe(card->type);
    ComputeStats(*card, card->rank);

    std::vector<MultiAssignment<Ref<PartDefinition>, Ref<CarConfig>, std::shared_ptr<Card>>> upgrades;
    for (const Ref<PartDefinition>& upgrade : car->Upgrades) {
        upgrades.push_back({upgrade, car, card});
    }
    AssignSubArray(upgrades, carUpgradeItems);

    for (int32_t i = 0; i < std::ssize(carUpgradeItems); ++i) {
        CarUpgradeItem& row = *carUpgradeItems[i];
        // Position, count and card are set after the first assignment, so each row is assigned
        // again to draw with them.
        row.Idx = i;
        row.GetNode().SetSiblingIndex(i);
        row.Count = static_cast<int32_t>(carUpgradeItems.size());
        row.RelatedCard = card;
        row.ReAssign();
    }
}

}  // namespace vt

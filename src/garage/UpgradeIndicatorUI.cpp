#include "garage/UpgradeIndicatorUI.h"

#include "car/stats/CarConfig.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "lobby/toolkit/SimpleColorSet.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"

namespace vt {
namespace {

/// In the order of the colours.
enum class UpgradeState { NotBought, InForce, ConditionNotMet };

UpgradeState StateOf(const Card& card, int32_t upgrade) {
    if (upgrade >= card.upgrade) {
        return UpgradeState::NotBought;
    }

    const CarConfig& car = *CarConfig::GetCardSafe(card.type);
    const auto condition = car.Upgrades.at(upgrade)->GetMetaModifierConditioned();
    return !condition || condition->ConditionTriggered(car.MetaCache, nullptr) ? UpgradeState::InForce
                                                                               : UpgradeState::ConditionNotMet;
}

}  // namespace

VT_CLASS(UpgradeIndicatorUI, MPBehaviour, UpgradeDots, UpgradeStateColor);

void UpgradeIndicatorUI::Assign(std::shared_ptr<Card> card) {
    MPBehaviourOf::Assign(card);

    for (int32_t i = 0; i < std::ssize(UpgradeDots); ++i) {
        UpgradeDots[i]->SetColor(UpgradeStateColor->Colors.at(static_cast<size_t>(StateOf(*card, i))));
    }
}

}  // namespace vt

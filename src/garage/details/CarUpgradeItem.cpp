/*
 * Draws one upgrade row from a part definition, a car config and the card in RelatedCard. Assign
 * sets the rank icon, texts and frame, then leaves the icons to ShowIcon and the state marks to
 * ShowState. Both rest on comparing Idx with the card's upgrade count, so Idx, Count and
 * RelatedCard must be set before Assign runs. Conditions are read from the config's MetaCache,
 * which must hold this card's stats by then.
 */
#include "garage/details/CarUpgradeItem.h"

#include "car/stats/CarConfig.h"
#include "car/stats/MetaModifierConditioned.h"
#include "framework/component/MPBehaviour.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmountList.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "garage/UpgradeConfig.h"
#include "garage/parts/PartDefinition.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

// The values index StateColors, so their order must match that list.
enum class UpgradeState { NotBought, InForce, ConditionNotMet };

Ref<Sprite> PartModIcon(const std::string& name) {
    return Game::partMods ? Game::partMods->Get(name) : Ref<Sprite>();
}

}  // namespace

VT_CLASS(CarUpgradeItem, MPBehaviour, BG, Tier, LineTop, LineBottom, Description, IconBG, IconMain, IconSub, IconPlus,
         SelectionFrame, StateDot, MetaConditionalModifierGroup, MetaConditionalModifierBG, MetaConditionalModifierIcon,
         IfText, MetaConditionalModifierText, Upgradable, NormalColors, OwnedColors, OwnedIconBG, NormalIconBG,
         StateColors, DescTextColors, NormalColor, DesaturateColor);

// The definition and the car must be set, but RelatedCard may be null: the row then counts as not
// bought, not selected and not affordable.
void CarUpgradeItem::Assign(MultiAssignment<Ref<PartDefinition>, Ref<CarConfig>, std::shared_ptr<Card>> upgrade) {
    MPBehaviourOf::Assign(upgrade);
    const PartDefinition& definition = *upgrade.Assignment1;
    const CarConfig& car = *upgrade.Assignment2;
    const MetaGame::Rank needed = CarConfig::UpgradeTiers.at(Idx);
    const bool bought = IsBought();

    if (Game::rarityIcons) {
        Tier->SetSprite(Game::rarityIcons->Get(EnumName(needed)));
    }
    Tier->SetColor(RelatedCard && RelatedCard->rank < needed ? DesaturateColor : NormalColor);
    LineTop->SetActive(Idx != 0);
    // With a Count of 6 the row with Idx 5 has no line below it, as row 0 has none above.
    LineBottom->SetActive(Idx + 1 != Count);

    SetText(Description, definition.GetUpgradeLocalization());
    const Color& textColor = DescTextColors.at(bought ? 1 : 0);
    Description->SetColor(textColor);
    IfText->SetColor(textColor);
    BG->SetColor((bought ? OwnedColors : NormalColors).at(Idx % 2));

    ShowIcon(definition);
    SelectionFrame->SetActive(RelatedCard && RelatedCard->upgrade == Idx);
    ShowState(definition, car);
}

bool CarUpgradeItem::IsBought() const {
    // The card's upgrade is the number already bought: at 3, rows 0 to 2 are bought and row 3 is
    // the next, which gets the selection frame.
    return RelatedCard && Idx < RelatedCard->upgrade;
}

void CarUpgradeItem::ShowIcon(const PartDefinition& definition) {
    const Color& iconColor = IsBought() ? OwnedIconBG : NormalIconBG;
    IconBG->SetColor(iconColor);
    IconMain->SetColor(iconColor);

    // The definition's own icon wins; the first modifier's icon is the fallback, and there may be
    // no modifier.
    const Ref<MetaModifier> first = definition.Modifiers.empty() ? Ref<MetaModifier>() : definition.Modifiers.front();
    if (definition.Icon) {
        IconMain->SetSprite(definition.Icon);
    } else if (first) {
        IconMain->SetSprite(PartModIcon(first->GetMainIconName()));
    }

    // A cast of null gives null, so an upgrade without modifiers simply shows no racing icons.
    const auto* conditioned = dynamic_cast<const MetaModifierConditioned*>(first.Get());
    const bool racing = conditioned != nullptr && conditioned->IsRacingCondition();
    IconSub->GetNode().SetActive(racing);
    IconPlus->GetNode().SetActive(racing);
    if (racing) {
        IconSub->SetColor(iconColor);
        IconPlus->SetColor(iconColor);
        IconSub->SetSprite(PartModIcon(conditioned->GetRacingSubIcon()));
    }
}

void CarUpgradeItem::ShowState(const PartDefinition& definition, const CarConfig& car) {
    const Ref<MetaModifierConditioned> conditioned = definition.GetMetaModifierConditioned();

    UpgradeState state = UpgradeState::NotBought;
    if (IsBought()) {
        Upgradable->SetActive(false);
        // An upgrade without a condition is in force as soon as it is bought. One not yet bought
        // stays NotBought whatever its condition says, though the condition is still shown.
        const bool inForce = !conditioned || conditioned->ConditionTriggered(car.MetaCache, nullptr);
        state = inForce ? UpgradeState::InForce : UpgradeState::ConditionNotMet;
    } else {
        Upgradable->SetActive(RelatedCard && CanAffordUpTo(*RelatedCard, Idx));
    }
    const Color& stateColor = StateColors.at(static_cast<size_t>(state));
    StateDot->SetColor(stateColor);

    MetaConditionalModifierGroup->SetActive(static_cast<bool>(conditioned));
    if (conditioned) {
        MetaConditionalModifierBG->SetColor(stateColor);
        MetaConditionalModifierIcon->SetSprite(PartModIcon(conditioned->GetIconID()));
        SetText(MetaConditionalModifierText, conditioned->GetConditionDesc());
    }
}

bool CarUpgradeItem::CanAffordUpTo(const Card& card, int32_t upgrade) {
    if (card.rank < CarConfig::UpgradeTiers.at(upgrade)) {
        return false;
    }
    // Buying row 2 brings the card's upgrade to 3, hence the cost is asked up to upgrade + 1.
    return UpgradeConfig::GetUpgradeCostUpTo(card, upgrade + 1).GetExapndedByType(card.GetCardType()).Spend(false);
}

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/MultiAssignment.h"
#include "platform/core/math/Color.h"

namespace vt {

class CarConfig;
class Image;
class PartDefinition;
class Text;
struct Card;

/// One of a car's six upgrades on the upgrade page: the rank it needs, what it does, and whether it is bought and in
/// force. Conditions are judged against the stats that the car's CarConfig last worked out, so the popup works out the
/// card's own stats before it draws the rows.
class CarUpgradeItem final
    : public MPBehaviourOf<MultiAssignment<Ref<PartDefinition>, Ref<CarConfig>, std::shared_ptr<Card>>> {
public:
    Ref<Image> BG;
    Ref<Image> Tier;
    Ref<Node> LineTop, LineBottom;
    Ref<Text> Description;
    Ref<Image> IconBG, IconMain, IconSub, IconPlus;
    Ref<Node> SelectionFrame;
    Ref<Image> StateDot;
    Ref<Node> MetaConditionalModifierGroup;
    Ref<Image> MetaConditionalModifierBG, MetaConditionalModifierIcon;
    Ref<Text> IfText, MetaConditionalModifierText;
    Ref<Node> Upgradable;  ///< the player could buy every upgrade up to this one now

    std::vector<Color> NormalColors, OwnedColors;  ///< row backgrounds, alternating
    Color OwnedIconBG, NormalIconBG;
    std::vector<Color> StateColors;      ///< not bought; bought and in force; bought, but its condition is not met
    std::vector<Color> DescTextColors;   ///< not bought; bought
    Color NormalColor, DesaturateColor;  ///< of the rank icon, when the card's rank suffices and when it does not

    // Set by the popup before it draws the row.
    int32_t Idx = 0;  ///< the upgrade's number, from 0
    int32_t Count = 0;
    std::shared_ptr<Card> RelatedCard;

    void Assign(MultiAssignment<Ref<PartDefinition>, Ref<CarConfig>, std::shared_ptr<Card>> upgrade) override;

    /// Whether the card's rank allows this upgrade, and the player could pay for every upgrade up to it at once.
    static bool CanAffordUpTo(const Card& card, int32_t upgrade);

private:
    bool IsBought() const;
    void ShowIcon(const PartDefinition& definition);
    void ShowState(const PartDefinition& definition, const CarConfig& car);
};

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class SimpleColorSet;
struct Card;

/// A card's upgrades as a row of dots.
/// Conditions are tested against the stats that the car's CarConfig last worked out, so work out the card's first.
class UpgradeIndicatorUI : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    std::vector<Ref<Image>> UpgradeDots;
    Ref<SimpleColorSet> UpgradeStateColor;  ///< not bought; in force; bought, but its condition is not met

    void Assign(std::shared_ptr<Card> card) override;
};

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
struct Card;
struct PartInstance;

/// A part's tile: its rarity, its icon, whether it is installed, and a pip for each enhancement.
class PartItem final : public MPBehaviourOf<std::shared_ptr<PartInstance>> {
public:
    Ref<Image> BG;
    Ref<Image> Icon;
    OptionalRef<Image> Rank;
    std::vector<Ref<Image>> Enhances;
    OptionalRef<Node> Installed;

    std::shared_ptr<Card> InCard;  ///< when set, the installed mark speaks of this card alone

    void Assign(std::shared_ptr<PartInstance> part) override;
    // TODO(garage): OnClick, which opens the PartWidget.

private:
    void ShowPips(const std::vector<int32_t>& tiers) const;
};

}  // namespace vt

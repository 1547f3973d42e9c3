#pragma once

#include <memory>
#include <optional>

#include "framework/component/MPBehaviourOf.h"
#include "livery/PlainLiveryIcon.h"

namespace vt {

class Image;
class OwnedCardItem;
class Text;
struct Card;

/// A car on offer before a race. It draws the car itself, unless it embeds a garage tile.
class CarSelectionItem final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    Ref<Node> Selected;
    OptionalRef<OwnedCardItem> CarBinding;
    OptionalRef<Text> LevelText;
    OptionalRef<Image> Icon;
    OptionalRef<Node> New;
    OptionalRef<Image> Frame;
    OptionalRef<Image> CarTypeIcon;
    OptionalRef<Image> Decoration;
    OptionalRef<Node> Favorite;
    bool ShowNameInLevelText = false;

    void Assign(std::shared_ptr<Card> card) override;
    void OnChooseCar();

private:
    std::optional<PlainLiveryIcon> plainIcon;
};

}  // namespace vt

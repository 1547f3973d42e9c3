#pragma once

#include <functional>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class CarConfig;
class Image;
class Text;

/// The tile of a car that the player does not own yet, or of a car still to come.
class NonOwnedCardItem final : public MPBehaviourOf<Ref<CarConfig>> {
public:
    Ref<Image> Icon;
    Ref<Image> Frame;
    OptionalRef<Image> CarTypeIcon;
    OptionalRef<Node> CarType;  ///< the group of the type icon
    OptionalRef<Text> CarTypeText;
    OptionalRef<Node> CommingSoon;
    OptionalRef<Image> Decoration;
    OptionalRef<Image> Rank;
    OptionalRef<Node> NameGroup;
    OptionalRef<Text> Name;
    OptionalRef<Node> GreenArrow;  ///< marks a featured car; whoever lists the tiles drives it

    /// What the car's details do when the player leaves them.
    std::function<void()> ComeBackAction;

    void Assign(Ref<CarConfig> config) override;
    void OnSelect() const;
};

/// A list of tiles of cars that the player may not own, such as the cars of a pack. The tiles start at the list's
/// second child.
class NonOwnedCardSection final : public MPBehaviourOf<std::vector<Ref<CarConfig>>> {
public:
    std::vector<Ref<NonOwnedCardItem>> Items;

    void Assign(std::vector<Ref<CarConfig>> configs) override;
};

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class PartItem;
class PartModifierUI;
class Text;
struct PartInstance;

/// A part's tile with its name, its own bonuses and those that enhancing gave it.
class PartDetailUI final : public MPBehaviourOf<std::shared_ptr<PartInstance>> {
public:
    Ref<PartItem> Item;
    Ref<Text> Name;
    OptionalRef<Node> Plus;
    std::vector<Ref<PartModifierUI>> Modifiers;
    std::vector<Ref<PartModifierUI>> LegendaryModifiers;
    OptionalRef<Node> UsedGroup;  ///< shown while the part is on a car

    void Assign(std::shared_ptr<PartInstance> part) override;
};

}  // namespace vt

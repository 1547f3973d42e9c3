#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class PartItem;
struct Card;
struct PartInstance;

/// One of a car's four slots. It is bound to the slot's name while it holds a part, and to an empty one otherwise.
class PartSlotItem final : public MPBehaviourOf<std::string> {
public:
    /// What the ids of each slot's parts begin with.
    static constexpr std::array<std::string_view, 4> PartSlotTypes{"Turbo", "ECU", "Damper", "Tire"};
    using Slots = std::array<Ref<PartSlotItem>, PartSlotTypes.size()>;

    bool CanHaveRemoveIcon = true;
    Ref<PartItem> Item;
    Ref<Node> EmptyText;
    OptionalRef<Node> RemoveIcon;

    /// Puts the first part of its kind into each slot.
    static void Fill(const Slots& slots, const std::vector<std::shared_ptr<PartInstance>>& parts,
                     const std::shared_ptr<Card>& inCard);

    void Assign(std::string name) override;
};

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class PartItemSimple;
struct Card;
struct CarDataRecord;
struct PartInstance;

/// The parts on a car, as a row of small tiles in slot order, with a placeholder for each empty slot. Nothing in it
/// can be tapped.
class PartsGroup final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    Ref<Node> EmptyTemplate;       ///< the first placeholder; the others are copied from it
    std::vector<Ref<Node>> Lines;  ///< separators, drawn over the tiles

    void Assign(std::shared_ptr<Card> card) override;
    /// Another player's car. Parts that this game does not know are left out.
    void Bind(const CarDataRecord& record);

private:
    void Show(std::vector<std::shared_ptr<PartInstance>> parts);
    void MakeEmpties();

    std::vector<Ref<PartItemSimple>> items;
    std::vector<Ref<Node>> empties;
};

}  // namespace vt

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "game/amounts/UniAmount.h"

namespace vt {

class GamePlayer;
class Text;

/// One kind of thing that a profile holds a count of.
struct InventoryData {
    using Change = std::function<void(GamePlayer&)>;

    std::string name;                ///< a currency id
    std::optional<UniAmount> model;  ///< what is shown, for anything but a currency
    std::function<int64_t(GamePlayer&)> get;
    Change plus;
    Change minus;
};

/// A row of the inventory. In a debug build it has buttons that change the count.
class InventoryItem : public MPBehaviourOf<std::shared_ptr<InventoryData>> {
public:
    Ref<MPBehaviour> Item;   ///< any view of a UniAmount
    OptionalRef<Text> Name;  ///< what it is, without its count
    std::vector<Ref<Node>> DebugObjects;

    void Assign(std::shared_ptr<InventoryData> data) override;
    void Plus() { Apply(AssignedTo()->plus); }
    void Minus() { Apply(AssignedTo()->minus); }

private:
    static void Apply(const InventoryData::Change& change);
};

}  // namespace vt

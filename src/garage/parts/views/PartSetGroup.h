#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/component/MPBehaviourOf.h"
#include "garage/parts/views/PartSlotItem.h"

namespace vt {

class PartSetWidget;
class Text;
struct PartSet;

/// A saved set of parts, as a row of four slots. Drawing a set drops the parts that the player no longer owns.
class PartSetGroup final : public MPBehaviourOf<std::shared_ptr<PartSet>> {
public:
    PartSlotItem::Slots PartSlots;
    Ref<Text> Title;
    OptionalRef<Node> Selected;
    OptionalRef<vt::PartSetWidget> PartSetWidget;  ///< opened by OnSelectSlot

    void Assign(std::shared_ptr<PartSet> set) override;
    /// Has the chosen car race with this set, without installing it.
    void OnSelectInCarSelection() const;
    /// Opens the panel below the row, to apply, rename or delete the set.
    void OnSelectSlot();
    /// Asks the player for a new name, of at most GamePlayer::MaxNameLength characters. An empty one keeps the old.
    Routine Rename(std::shared_ptr<PartSet> set);

    // What the panel's buttons do.

    /// Installs the set's parts on the car, in place of those that it has.
    static void Apply(const std::shared_ptr<PartSet>& set, Card& card);
    static void Delete(const std::shared_ptr<PartSet>& set);
    /// The name that the player typed, cut to its first GamePlayer::MaxNameLength characters; none for nothing.
    static std::optional<std::string> NameFrom(std::string_view typed);
};

}  // namespace vt

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"

namespace vt {

class GamePlayer;
class PartSection;
class PartSlotItem;
class PartWidget;
class PopupCapabilityBase;
class ScrollArea;
class Text;
class UniAmountUI;
struct PartInstance;

/// What the fuse and enhance screens share: slots that parts of the inventory are put into, the list of the others
/// with lock marks and badges, the action with its price, and the warning before a part that is in use is taken.
class PartWorkshop : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Ref<Node> ActionButton;
    Ref<Text> ActionButtonText;
    Ref<UniAmountUI> ActionCost;
    Ref<PartSection> Parts;
    Ref<Node> PartSlotGroup;
    std::vector<Ref<PartSlotItem>> PartSlots;
    Ref<vt::PartWidget> PartWidget;
    Ref<Text> InfoText;
    Ref<ScrollArea> Scroll;
    OptionalRef<Node> CloseButton;
    Ref<Node> PartAdd;
    OptionalRef<Node> PartAddFree;
    Ref<Node> Plus;

    bool FullSlots = false;
    std::shared_ptr<PartInstance> confirmedToAdd;  ///< taken despite the warning; reset on every redraw

    /// The screen whose panel this is, while it is bound; null when another screen hosts the panel.
    static PartWorkshop* HostOf(const vt::PartWidget& panel);

    /// Sets the panel's buttons for a tapped part.
    virtual void OfferActions(const std::shared_ptr<PartInstance>& part) = 0;

    /// The panel's add or remove action, for the part that it shows.
    void OnActionButton();
    /// Adds the part to the first empty slot, or takes it out of its slot, or says why it cannot.
    virtual void Act(const std::shared_ptr<PartInstance>& part) = 0;
    /// The get-more-parts tile.
    void OnAdd();
    void OnClose();
    void ScrollChanged(Vec2 position);

    bool IsSlotted(const std::shared_ptr<PartInstance>& part);

protected:
    virtual std::span<std::shared_ptr<PartInstance>> Slotted() = 0;
    virtual PopupCapabilityBase& Popup() = 0;

    /// Draws the slots from Slotted() and gives back the rest of the inventory, in its order.
    std::vector<std::shared_ptr<PartInstance>> DrawSlots();
    /// The action's button with its price while every slot is full, else the hint.
    void ShowAction(const PartInstance* first, Localization::EKey label);
    /// Draws the list, with the get-more-parts tile last, and marks each tile.
    void DrawList(std::vector<std::shared_ptr<PartInstance>> parts,
                  const std::function<bool(const PartInstance&)>& isLocked,
                  const std::function<bool(const PartInstance&)>& hasBadge);
    /// Empties the slots, takes the list back to its top and lets go of the profile.
    void Clear();
    /// Puts the part into the first empty slot; false when every slot is full.
    bool AddToEmptySlot(const std::shared_ptr<PartInstance>& part);

    /// Asks before taking a part that is in use. The popups cannot stack, so the screen closes while the question is
    /// asked; it then comes back with the slots that it had, and a confirmed part goes into the next empty one.
    void Warn(Localization::EKey title, Localization::EKey text, std::shared_ptr<PartInstance> part);

private:
    void Reopen(const std::vector<std::shared_ptr<PartInstance>>& slots, const std::shared_ptr<PartInstance>& part,
                bool confirmed);
};

}  // namespace vt

#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GamePlayer;
class InventoryItem;
class ScrollArea;
struct InventoryData;

class PopupInventory;
using PopupInventoryPopup = PopupCapability<PopupInventory>;

/// What the player holds besides coins, gems and cars: materials, talents, coupons, tickets and blueprints.
class PopupInventory final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupInventory> singleton;
    PopupInventoryPopup popup;
    Ref<ScrollArea> Scroll;

    /// Binds the current profile and shows the popup.
    static void Open();
    /// The rows for this profile, in the order in which they are shown.
    static std::vector<std::shared_ptr<InventoryData>> Rows(const GamePlayer& player, bool isDebugBuild);

    void Assign(std::shared_ptr<GamePlayer> player) override;
    void OnClose();

private:
    void ScrollToTop();

    std::vector<Ref<InventoryItem>> items;
};

}  // namespace vt

#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class GamePlayer;
struct LiverySetup;

/// Offers to keep an edited livery in one of its car's slots and put it on the car, or, from the editor's close
/// button, to throw the edits away. The editor binds it and shows it.
class PopupSaveLivery final : public MPBehaviourOf<std::shared_ptr<LiverySetup>> {
public:
    /// Why a livery cannot be kept.
    enum class Refusal { None, CarNotOwned, SkinNotOwned, NoEmptySlot };

    Singleton<PopupSaveLivery> singleton;
    PopupCapability<PopupSaveLivery> popup;
    Ref<Node> DiscardButton;

    /// A livery that has no stored entry yet needs a free slot, however it reached the editor.
    static Refusal CheckSave(const std::shared_ptr<GamePlayer>& player, const LiverySetup& livery);

    void Assign(std::shared_ptr<LiverySetup> livery) override;
    void Buy();
    void Discord();
};

}  // namespace vt

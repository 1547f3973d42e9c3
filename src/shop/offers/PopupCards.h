#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class DealCardUI;
class GamePlayer;
class ScrollArea;

/// Every day pass, one row each, with a button that claims all that are due.
class PopupCards : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<PopupCards> singleton;
    PopupCapability<PopupCards> popup;

    Ref<ScrollArea> Scroll;
    OptionalRef<Node> Debugs;  ///< moves the claims by a day, in debug builds
    std::vector<Ref<DealCardUI>> Cards;

    /// The side bar's day passes.
    static void OpenPopup();

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Whether a row shows a claim button. Before the first binding, whether any pass can be claimed.
    bool ShowsClaim() const;

    void OnCollectAll();
    void DebugPlus() const { MoveClaims(-1); }
    void DebugMinus() const { MoveClaims(1); }

private:
    void MoveClaims(double days) const;
};

}  // namespace vt

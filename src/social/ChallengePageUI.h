#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"

namespace vt {

class Button;
class DailyStarsHeaderItem;
class DailyStarsOfferItem;
class GamePlayer;
class IChallengeContext;
class ScrollArea;

/// The lobby's page of timed challenges. It lists their entries, and shows the header of the one that the player has
/// opened in their place.
class ChallengePageUI : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    Singleton<ChallengePageUI> singleton;

    /// The opened challenge; none while the entries are listed. It outlives scene loads.
    static inline std::shared_ptr<IChallengeContext> Current;

    Ref<DailyStarsOfferItem> DailyStarsOfferItem;
    Ref<DailyStarsHeaderItem> DailyStarsHeaderItem;
    std::vector<Ref<Node>> OfferItems;  ///< shown together while no challenge is open
    Ref<ScrollArea> scroll;
    Ref<Button> CancelButton;

    bool Cancelling = false;  ///< a request that may be cancelled is under way
    float CancelingWaitStart = 0;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    /// A header's request is under way; after a long wait the player may cancel it.
    void RegisterForCancel();
    void UnRegisterForCancel();
    void Cancel();
    bool ShouldShowCancelButton() const;

    void ScrollToTop() const;

private:
    void OnWake() override;
    void ShowOpenChallenge();
    void RefreshClosedChallenges(const std::shared_ptr<GamePlayer>& player) const;
    Routine RedrawAfterWait();
};

}  // namespace vt

#pragma once

#include <memory>

#include "platform/scene/Routine.h"

namespace vt {

struct Card;

/// Guides the player through the first leagues. Whenever the interface settles, it picks the one thing to do next and
/// points the tutorial hand at its control, or at the tab of the page that holds it.
class TutorialHelper {
public:
    static constexpr float kNotRunning = -1;

    /// The game time at which racing became the thing to do.
    static inline float TapRaceButtonDelay = kNotRunning;

    static void Apply();
    static Routine DelayedApply(float delay);

    // What there is to do, the most urgent first.
    static bool CanPullCar();
    static bool MilestoneToCollect();
    /// The first car whose next level the player can afford.
    static std::shared_ptr<Card> SelectCarToUpgrade();
    /// The first car that can have an upgrade, until the player has bought one.
    static std::shared_ptr<Card> CanDoUpgradeCar();
    /// True only once the player has hesitated; until then it arranges another look.
    static bool TapRaceButton();

    // Whether that is on a page which is not in view.
    static bool ChangePageToShop();
    static bool ChangePageToGarage();
    static bool ChangePageToMain();

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt

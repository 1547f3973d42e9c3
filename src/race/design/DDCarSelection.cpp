/*
 * Fills a list with cards and, when a row is tapped, makes its card the test drive's car and
 * restarts the race.
 */
#include "race/design/DDCarSelection.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/profile/Card.h"
#include "platform/animation/Animator.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Text.h"
#include "race/ZoneRace.h"
#include "race/design/DesignCards.h"
#include "race/screens/CoreResultUI.h"
#include "race/track/ZoneTrackProps.h"

namespace vt {

VT_CLASS(DDSelectCar, MPBehaviour, text);
VT_METHODS(DDSelectCar, OnTap);
VT_CLASS(DDCarSelection, MPBehaviour, singleton);

void DDSelectCar::Assign(std::shared_ptr<Card> card) {
    // The base keeps the card for OnTap() to read. It must not be null, as the label dereferences
    // it.
    MPBehaviourOf::Assign(card);
    SetText(text, DesignCards::Label(*card));
}

void DDSelectCar::OnTap() const {
    SetActiveIfNeeded(Singleton<CoreResultUI>::Instance(), false);
    // This only hides the list; Show() turns it on again and refills the same rows.
    SetActiveIfNeeded(Singleton<DDCarSelection>::Instance(), false);

    ZoneRace& race = *Singleton<ZoneRace>::Instance();
    // The car is set before Restart(), because the new set-up reads it when it loads the test
    // drive.
    race.DebugCar = AssignedTo()->type;
    race.DebugCarLevel = AssignedTo()->level;
    race.Restart();

    // The tuner wants to drive at once, so the display comes back and the countdown starts over.
    race.ShowDrivingUI(true, true);
    race.Props->CountDown->Rebind();
    race.Props->CountDown->Trigger("Start");
}

void DDCarSelection::Show() {
    GetNode().SetActive(true);
    AssignSubArray(DesignCards::All({1, 10}), items);
}

}  // namespace vt

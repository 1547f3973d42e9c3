/*
 * Describes the tutorial's fields to reflection by member name; ZoneRace reads the player's when
 * it loads the tutorial.
 */
#include "race/TutorialSettings.h"

#include "framework/settings/UserAdditionalData.h"
#include "platform/core/reflect/Describe.h"
#include "rendering/SkyboxSetter.h"

namespace vt {

VT_CLASS(TutorialSettings, Component, Lighting, PlayerCar, PlayerCarLevel, PlayerUAD, OpponentCar, OpponentCarLevel,
         OpponentUAD);

}  // namespace vt

/*
 * Shows or hides its node by comparing the time of day and the edition with what the scenery asks
 * for; both must suit.
 */
#include "rendering/DayNightOnlyObject.h"

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_ENUM(DayNightOnlyObject::NightDay, Night, Day);
VT_ENUM(DayNightOnlyObject::Edition, Always, OnlyInCN, OnlyInGlobal);
VT_CLASS(DayNightOnlyObject, MPBehaviour, multiton, ShowOnlyDuring, CNVersion);

void DayNightOnlyObject::Apply(bool isNight) const {
    const bool suitsTime = (ShowOnlyDuring == NightDay::Night) == isNight;
    // OnlyInCN needs the setting to be true. OnlyInGlobal makes the right side false, so it needs
    // the setting to be false.
    const bool suitsEdition =
        CNVersion == Edition::Always || Game::settings().CNVersion == (CNVersion == Edition::OnlyInCN);
    GetNode().SetActive(suitsTime && suitsEdition);
}

void DayNightOnlyObject::OnWake() {
    MPBehaviour::OnWake();
    GetNode().SetActive(false);
}

}  // namespace vt

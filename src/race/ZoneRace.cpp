#include "race/ZoneRace.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(ZoneRace, MPBehaviour, singleton);

void ZoneRace::OnWake() {
    MPBehaviour::OnWake();
    KeepShadowDistance();
}

void ZoneRace::OnStart() {
    Restart();
}

void ZoneRace::OnDestroy() {
    MPBehaviour::OnDestroy();
    RestoreShadowDistance();
}

}  // namespace vt

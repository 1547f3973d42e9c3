#include "lobby/league/PopupDebugRace.h"

#include "lobby/league/LeagueWidgetUI.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(PopupDebugRace, MPBehaviour, singleton, popup);
VT_METHODS(PopupDebugRace, OnPlay);

void PopupDebugRace::OnPlay() {
    PopupSystem::HideAll();
    Singleton<LeagueWidgetUI>::DoIfNotNull([](LeagueWidgetUI& league) { league.StartRace(); });
}

}  // namespace vt

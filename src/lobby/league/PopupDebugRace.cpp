/*
 * Gives the developer's popup its play button, which closes the popups and calls StartRace on the
 * league widget; Race would open this popup again instead of starting.
 */
#include "lobby/league/PopupDebugRace.h"

#include "lobby/league/LeagueWidgetUI.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(PopupDebugRace, MPBehaviour, singleton, popup);
VT_METHODS(PopupDebugRace, OnPlay, OnWin, OnLose, OnResetSpecialDeals, TestReplays, RaceDown, GetAllPlates, RemoveSkins,
           SeasonLeagueDebug, RemovePlates, VeloRankStats, TestCompensations, TestT2Countries, ResetParts, Deadline,
           Deadline2, Profanities, OnOpponentNoCollider, OnFullCars);

void PopupDebugRace::OnPlay() {
    PopupSystem::HideAll();
    Singleton<LeagueWidgetUI>::DoIfNotNull([](LeagueWidgetUI& league) { league.StartRace(); });
}

}  // namespace vt

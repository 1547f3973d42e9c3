#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

/// Comes before every league race of a debug build, as the place for a developer's experiments.
class PopupDebugRace : public MPBehaviour {
public:
    Singleton<PopupDebugRace> singleton;
    PopupCapability<PopupDebugRace> popup;

    void OnPlay();

    // The experiments' buttons. None of them does anything until a developer gives it something to try.
    void OnWin() {}
    void OnLose() {}
    void OnResetSpecialDeals() {}
    void TestReplays() {}
    void RaceDown() {}
    void GetAllPlates() {}
    void RemoveSkins() {}
    void SeasonLeagueDebug() {}
    void RemovePlates() {}
    void VeloRankStats() {}
    void TestCompensations() {}
    void TestT2Countries() {}
    void ResetParts() {}
    void Deadline() {}
    void Deadline2() {}
    void Profanities() {}
    void OnOpponentNoCollider() {}
    void OnFullCars() {}
};

}  // namespace vt

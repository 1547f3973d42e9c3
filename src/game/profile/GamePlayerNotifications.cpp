/*
 * Plans the device notifications that call the player back when energy or idle earnings are full.
 * ReScheduleNotifications wipes the earlier plan and rebuilds it from the current profile, so it
 * can be called after any change without leaving duplicates. Each notice passes through
 * ScheduleNotification, which makes sure the channel exists and drops whatever is due too soon.
 */
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/device/LocalNotifications.h"
#include "shop/EnergyConfig.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"

namespace vt {
namespace {

constexpr double kShortestNoticeSeconds = 1;

// Converts a moment into the seconds left until it. A moment less than a second ahead is dropped
// by ScheduleNotification, so callers need not test for it.
void ScheduleFor(DateTime moment, std::string_view textKey) {
    GamePlayer::ScheduleNotification(Game::localization->Get(textKey), LHelp::GetTimeLeft(moment), true);
}

}  // namespace

// Adds the channel only when the device lacks it, so repeated calls do no harm. The result is
// always true, because it is the value of the assignment.
bool GamePlayer::InitializedNotifications() {
    if (!LocalNotifications::HasChannel(NotificationsChannel)) {
        LocalNotifications::AddChannel({.id = std::string(NotificationsChannel),
                                        .name = Game::localization->Get("GAMENAME"),
                                        .description = Game::localization->Get("SETTINGSNOTIFICATIONS"),
                                        .isUrgent = true,
                                        .showsBadge = true,
                                        .vibrates = true,
                                        .showsOnLockScreen = true});
    }
    return NotificationsInitialized = true;
}

void GamePlayer::ScheduleNotification(const std::string& text, double timeLeft, bool badge) {
    InitializedNotifications();
    if (timeLeft < kShortestNoticeSeconds) {
        return;
    }

    const bool scheduled = LocalNotifications::Schedule({.channel = std::string(NotificationsChannel),
                                                         .title = Game::localization->Get("GAMENAME"),
                                                         .text = text,
                                                         .due = WallClock::Now().AddSeconds(timeLeft),
                                                         .badge = badge ? 1 : 0});
    // A refused notice is only logged; the caller is not told.
    Console::Info("Notification status = {}", scheduled ? "Scheduled" : "Unavailable");
}

void GamePlayer::ReScheduleNotifications() const {
    InitializedNotifications();
    LocalNotifications::CancelShown();
    // Cancelling comes before the APN test, so that switching notifications off also removes those
    // already planned.
    LocalNotifications::CancelScheduled();
    if (!APN) {
        return;
    }

    const GameSettings& settings = Game::settings();
    // With energy at or above the maximum there is nothing to wait for, and no notice is planned.
    if (Energy < settings.EnergyConfig->MaxEnergy()) {
        ScheduleFor(settings.EnergyConfig->GetFullEnergyTime(), "APN_FULLENERGY");
    }
    if (!Idle.empty()) {
        // Only the first idle entry counts. If it was last collected at 12:00 and the maximum is
        // 7200 seconds, the notice is due at 14:00.
        const DateTime idleSince = DateTime::FromBinary(Idle.front()->LastTime);
        ScheduleFor(idleSince.AddSeconds(settings.IdleConfig->FinalMaxIdleTimeSeconds()), "APN_FULLIDLE");
    }
}

// Clears only what is already on display; scheduled notices stay in place.
void GamePlayer::ResetBadge() {
    LocalNotifications::CancelShown();
}

}  // namespace vt

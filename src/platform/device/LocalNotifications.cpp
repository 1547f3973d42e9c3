/*
 * Keeps channels and reminders in one tray held by the engine. Nothing marks a reminder as shown:
 * both cancels compare its due time with the clock when they run, so it passes from the reach of
 * CancelScheduled to that of CancelShown by time alone.
 */
#include "platform/device/LocalNotifications.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/core/date/WallClock.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

struct NotificationTray : System {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> notifications;
};

NotificationTray& Tray() {
    return Engine::Use<NotificationTray>();
}

bool IsDue(const LocalNotification& notification) {
    return notification.due <= WallClock::Now();
}

}  // namespace

bool LocalNotifications::HasChannel(std::string_view id) {
    return std::ranges::find(Tray().channels, id, &NotificationChannel::id) != Tray().channels.end();
}

// Ids are not compared, so adding one twice keeps both entries.
void LocalNotifications::AddChannel(NotificationChannel channel) {
    Tray().channels.push_back(std::move(channel));
}

bool LocalNotifications::Schedule(LocalNotification notification) {
    if (!HasChannel(notification.channel)) {
        return false;
    }

    Tray().notifications.push_back(std::move(notification));
    return true;
}

void LocalNotifications::CancelScheduled() {
    std::erase_if(Tray().notifications, std::not_fn(IsDue));
}

void LocalNotifications::CancelShown() {
    std::erase_if(Tray().notifications, IsDue);
}

// The reference is to the live list: a later Schedule or cancel changes it and can invalidate
// iterators.
const std::vector<LocalNotification>& LocalNotifications::All() {
    return Tray().notifications;
}

}  // namespace vt

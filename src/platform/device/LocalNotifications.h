#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date/DateTime.h"

namespace vt {

/// A kind of notification, which the player can switch off in the phone's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isUrgent = false;
    bool showsBadge = false;
    bool vibrates = false;
    bool showsOnLockScreen = false;
};

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime due;   ///< by the device's local clock
    int badge = 0;  ///< the number on the app's icon
};

/// The reminders that the app has left with the phone. One counts as shown from the moment when it is due.
class LocalNotifications {
public:
    static bool HasChannel(std::string_view id);
    static void AddChannel(NotificationChannel channel);

    /// False, and nothing is scheduled, for an unknown channel.
    static bool Schedule(LocalNotification notification);
    static void CancelScheduled();
    static void CancelShown();

    /// Both the scheduled and the shown ones, in the order in which they were left.
    static const std::vector<LocalNotification>& All();
};

}  // namespace vt

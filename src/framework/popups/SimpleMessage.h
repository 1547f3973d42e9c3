#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/amounts/UniAmount.h"
#include "platform/core/date/DateTime.h"
#include "platform/ui/text/TextStyle.h"

namespace vt {

/// What the message popup is asked to show: `ShowMessage({.title = ..., .message = ..., .button = ...})`.
/// The popup runs each action at most as long as it is open for this request, and then drops it.
struct SimpleMessage {
    enum class Layout { Confirm, SpeedUp, GemsOrAdvert };

    std::string title;
    std::string message;
    std::string button;
    std::vector<UniAmount> rewards;

    std::function<void()> action;           ///< of the confirm or gem button
    std::function<void()> actionSecondary;  ///< of the advert button
    /// Runs a frame after the popup has closed, and is told whether the request was confirmed.
    std::function<void(bool)> onClose;

    Layout type = Layout::Confirm;
    DateTime lastTime;        ///< when the wait began that can be sped up
    int32_t refreshTime = 0;  ///< its length in seconds
    int32_t gemPrice = 0;     ///< 0 hides the gem button
    /// Notices and confirmations pass Center; a wait, a price, a reward list or a rule text reads from the upper left.
    TextAlign anchor = TextAlign::TopLeft;
};

}  // namespace vt

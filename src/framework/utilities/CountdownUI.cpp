/*
 * Drives a countdown label. `Assign` hands the ticking to `CountDownTimers` and draws the first
 * text itself; each tick then goes through `SetEndTimeText`, which puts the time left into the
 * wording chosen by `GetLoc`.
 */
#include "framework/utilities/CountdownUI.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CountDownTimers.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/TimeIconController.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_ENUM(ECountdownEndDisplayType, None, Zero, EventEnd);
VT_CLASS(CountdownUI, MPBehaviour, Clock, EndTimeText, IsRefresh, IsNextIn, IsUnlocksIn, CountdownEndDisplayType);

void CountdownUI::Assign(DateTime endTime, Ref<MPBehaviour> toReassign) {
    // The target is tested when the time is up, not now, since it may be gone by then.
    const auto redraw = [toReassign] {
        if (toReassign) {
            toReassign->ReAssign();
        }
    };
    CountDownTimers::Register(this, endTime, [this, endTime] { SetEndTimeText(endTime); }, redraw);

    // The first tick comes up to a second later, and an end already past registers nothing, so the
    // label is drawn here in either case.
    SetEndTimeText(endTime);
    if (Clock) {
        Clock->StartCounting(toReassign);
    }
}

void CountdownUI::SetEndTimeText(DateTime endTime) const {
    const std::string timeLeft = LHelp::FormatTimeLeft(endTime);
    if (timeLeft.empty() && CountdownEndDisplayType == ECountdownEndDisplayType::EventEnd) {
        SetText(EndTimeText, Game::localization->Get(Localization::EKey::EVENTEND));
        return;
    }

    // With `None`, the empty time goes into the wording as it is.
    const bool showsZero = timeLeft.empty() && CountdownEndDisplayType == ECountdownEndDisplayType::Zero;
    SetText(EndTimeText, Format(GetLoc(), showsZero ? "0m 0s" : timeLeft));
}

// If several flags are set, `IsNextIn` wins, then `IsRefresh`, then `IsUnlocksIn`. Only the first
// wording gets its "{0}" here; the other translations must carry their own.
std::string CountdownUI::GetLoc() const {
    using EKey = Localization::EKey;
    if (IsNextIn) {
        return Game::localization->Get(EKey::NEXTIN) + " {0}";
    }
    if (IsRefresh) {
        return Game::localization->Get(EKey::REFRESHIN);
    }
    return Game::localization->Get(IsUnlocksIn ? EKey::UNLOCKIN : EKey::ENDSIN);
}

}  // namespace vt

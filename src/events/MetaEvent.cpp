#include "events/MetaEvent.h"

#include "game/profile/GamePlayer.h"
#include "platform/core/date/DateText.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(MetaEvent, ID, Start, End);

namespace {

constexpr int kYearsToNever = 100;

/// A bound that cannot be read is never reached: the window does not open, or once open does not close.
DateTime ReadBound(const MetaEvent& event, std::string_view bound, std::string_view text) {
    if (const std::optional<DateTime> universal = ParseDate(text)) {
        return universal->ToLocal();
    }
    Console::Error("The event window \"{}\" has no {} that can be read: \"{}\"", event.ID, bound, text);
    return GamePlayer::Now().AddYears(kYearsToNever);
}

}  // namespace

DateTime MetaEvent::GetStart() const {
    return ReadBound(*this, "start", Start);
}

DateTime MetaEvent::GetEnd() const {
    return ReadBound(*this, "end", End);
}

bool MetaEvent::IsActive() const {
    const DateTime now = GamePlayer::Now();
    return GetStart() < now && now < GetEnd();
}

}  // namespace vt

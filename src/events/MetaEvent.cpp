#include "events/MetaEvent.h"

#include "game/profile/GamePlayer.h"
#include "platform/core/date/DateText.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(MetaEvent, ID, Start, End);

namespace {

constexpr int kYearsToNever = 100;

DateTime ReadBound(std::string_view text) {
    const std::optional<DateTime> universal = ParseDate(text);
    return universal ? universal->ToLocal() : GamePlayer::Now().AddYears(kYearsToNever);
}

}  // namespace

DateTime MetaEvent::GetStart() const {
    return ReadBound(Start);
}

DateTime MetaEvent::GetEnd() const {
    return ReadBound(End);
}

bool MetaEvent::IsActive() const {
    const DateTime now = GamePlayer::Now();
    return GetStart() < now && now < GetEnd();
}

}  // namespace vt

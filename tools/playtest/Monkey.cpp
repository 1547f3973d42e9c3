#include "tools/playtest/Monkey.h"

#include <cmath>

#include "platform/core/date/WallClock.h"
#include "platform/render/Screen.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

constexpr float kLongestRestSeconds = 0.6f;
constexpr float kLongestJumpSeconds = 3 * 24 * 3600;

}  // namespace

void Monkey::Act() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[]{
        {60, &Monkey::TapControl}, {10, &Monkey::TapAnywhere},   {16, &Monkey::Swipe},
        {8, &Monkey::GoBack},      {3, &Monkey::LeaveAndReturn}, {3, &Monkey::JumpClock},
    };

    int roll = random.Int(0, 100);
    for (const Habit& habit : kHabits) {
        roll -= habit.percent;
        if (roll < 0) {
            return (this->*habit.act)();
        }
    }
}

float Monkey::RestSeconds() {
    return random.Float(0, kLongestRestSeconds);
}

void Monkey::TapControl() {
    const std::vector<Ref<Node>> nodes = TappableNodes();
    if (nodes.empty()) {
        return TapAnywhere();
    }
    hand.Tap(Aim::ToTap(*nodes[random.Int(0, static_cast<int>(nodes.size()))]).point);
}

void Monkey::TapAnywhere() {
    hand.Tap(AnyPoint());
}

void Monkey::Swipe() {
    const Vec2 from = AnyPoint();
    hand.Drag(from, AnyPoint() - from, Hand::Release::Moving);
}

void Monkey::GoBack() {
    hand.Strike(Key::Escape);
}

void Monkey::LeaveAndReturn() {
    host.SetPaused(true);
    JumpClock();
    host.SetPaused(false);
}

void Monkey::JumpClock() {
    // Seconds, minutes, hours and days are about equally likely.
    WallClock::Advance(TimeSpan::FromSeconds(std::pow(kLongestJumpSeconds, random.Fraction())));
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Fraction(), random.Fraction()} * Screen::Size();
}

}  // namespace vt

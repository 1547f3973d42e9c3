#include "tools/playtest/Monkey.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "car/Car.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/text/Strings.h"
#include "platform/render/Screen.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Sight.h"

namespace vt {
namespace {

constexpr float kLongestRestSeconds = 0.6f;
constexpr float kLongestJumpSeconds = 3 * 24 * 3600;
/// Of the acts during a race, this share is driving.
constexpr float kDrivingShare = 0.7f;
constexpr float kLongestDriveSeconds = 4;
/// Far more acts than any screen needs to be left by taps and Back, and more than a race takes to finish.
constexpr int kStuckSteps = 600;

/// Every counter of the profile that an amount can change.
constexpr std::string_view kCurrencies[]{
    UniIDs::SoftCurrency,     UniIDs::HardCurrency,    UniIDs::LvlUpMatStreet,
    UniIDs::LvlUpMatMuscle,   UniIDs::LvlUpMatOffroad, UniIDs::LvlUpMatSuper,
    UniIDs::TalentStreet,     UniIDs::TalentMuscle,    UniIDs::TalentOffroad,
    UniIDs::TalentSuper,      UniIDs::CouponCar,       UniIDs::CouponSCar,
    UniIDs::CouponPart,       UniIDs::Energy,          UniIDs::Trophies,
    UniIDs::TrophyHuntTokens, UniIDs::FWTokens,        UniIDs::SpeedHunterTicket,
    UniIDs::Snippet,          UniIDs::Event1,          UniIDs::Event2,
    UniIDs::Event3,           UniIDs::Event4,          UniIDs::RefundToken,
};

/// A race screen offers nothing to tap, but the race moves on while the car does.
constexpr float kRaceStretchMetres = 100;

/// What the player can touch now, which changes whenever a tap or Back has had an effect, and how far a race has come.
std::string ScreenSignature() {
    std::vector<std::string> parts;
    for (const Ref<Node>& node : TappableNodes()) {
        parts.push_back(node->Path());
    }
    std::ranges::sort(parts);
    if (const Car* car = Driver::PlayerCar(); car != nullptr && car->IsRacing()) {
        parts.push_back(fmt::format("racing, stretch {}", std::floor(car->DistanceTraveled / kRaceStretchMetres)));
    }
    return Join(parts, "\n");
}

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

float Monkey::DrivingSeconds() {
    const Car* car = Driver::PlayerCar();
    if (car == nullptr || !car->IsRacing() || random.Fraction() >= kDrivingShare) {
        return 0;
    }
    return random.Float(0, kLongestDriveSeconds);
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

void Monkey::Inspect() {
    RequireNoDebts();
    RequireWayOut();
}

void Monkey::RequireNoDebts() const {
    if (!Game::gamePlayer) {
        return;
    }
    for (std::string_view currency : kCurrencies) {
        if (const int64_t amount = Game::gamePlayer->GetCurrency(currency); amount < 0) {
            throw std::runtime_error(fmt::format("the profile holds {} {}", amount, currency));
        }
    }
}

void Monkey::RequireWayOut() {
    std::string screen = ScreenSignature();
    if (screen != lastScreen) {
        lastScreen = std::move(screen);
        stepsOnScreen = 0;
    } else if (++stepsOnScreen >= kStuckSteps) {
        throw std::runtime_error(fmt::format("nothing has changed the screen in {} acts", kStuckSteps));
    }
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random.Fraction(), random.Fraction()} * Screen::Size();
}

}  // namespace vt

#pragma once

#include <any>
#include <functional>
#include <memory>

#include "framework/settings/MetaGame.h"
#include "game/loading/GameMode.h"
#include "race/record/CarRecordSave.h"
#include "tools/playtest/Driver.h"

namespace vt {

class Car;
class Engine;
class ZoneRace;
struct Card;

/// Which race to run.
struct RaceOrder {
    GameMode mode = GameMode::NORMAL;
    MetaGame::Zone zone = MetaGame::Zone::Zone1;
    std::shared_ptr<Card> card;  ///< the first of the list when there is none
    std::any context;
};

/// Takes a started game through races, for tests and benchmarks. A step that does not come to pass throws.
class RaceSession {
public:
    explicit RaceSession(Engine& engine) : running(engine) {}

    /// Up to the moment at which the road is laid.
    void Load(const RaceOrder& order);
    /// Loads, confirms the car and sits through the countdown.
    void Start(const RaceOrder& order = {});
    /// Steers by touch up to the player's finish.
    void Drive(DrivingStyle style = {});
    /// Lets the AI take the player's car to its finish.
    void DriveByAI();
    /// Until the player's run has been uploaded and booked.
    void AwaitBooking();
    /// The finished race as the server would hand it to another player.
    CarRecordSave RecordedRun() const;

    void RunUntil(std::string_view what, const std::function<bool()>& condition, float seconds = 30);

    static ZoneRace& Race();
    static Car& Player();
    static Car& Opponent();

private:
    Engine& running;
};

}  // namespace vt

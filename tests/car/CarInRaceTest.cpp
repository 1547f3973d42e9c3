#include "car/Car.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

class CarInRace : public RaceTest {
protected:
    static void Move(Car& car, float metresAhead) {
        car.body->SetPosition(car.GetNode().Position() + kForward * metresAhead);
    }

    void AwaitRaceSeconds(float seconds) {
        RunUntil("the race's time", [seconds] { return Player().TimeFromStart() >= seconds; });
    }
};

// While the cars are set on the grid, and in the first seconds, places change without anybody overtaking.
TEST_F(CarInRace, OvertakesAreCountedOnlyOnceTheStartIsWellOver) {
    Start();
    Car& opponent = Opponent();
    opponent.SetEnabled(false);
    AwaitRaceSeconds(3.5f);
    EXPECT_EQ(Player().Overtakes, 0);

    Move(opponent, 300);
    opponent.SetEnabled(true);
    AwaitRaceSeconds(4);
    EXPECT_EQ(Player().Overtakes, 1);
}

}  // namespace
}  // namespace vt

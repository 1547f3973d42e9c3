#include "car/Car.h"
#include "framework/component/Singleton.h"
#include "platform/core/math/Vector.h"
#include "platform/physics/Body.h"
#include "platform/render/scene/Camera.h"
#include "platform/ui/graphics/Text.h"
#include "race/record/CarRecorder.h"
#include "race/screens/CoreDrivingUI.h"
#include "rendering/ShadowVolume.h"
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

// The player's car is the one with a read-out and a camera: it makes its texts at the start, so that a frame makes
// none.
TEST_F(CarInRace, ThePlayersCarPreparesItsSpeedTextsAndKeepsItsCamerasShadowVolume) {
    Start();
    AwaitRaceSeconds(2);

    std::vector<std::string>& texts = Player().speedTable;
    ASSERT_EQ(texts.size(), 1024U);
    EXPECT_EQ(texts.front(), "0");
    EXPECT_EQ(texts[486], "486");
    EXPECT_EQ(texts.back(), "1023");
    EXPECT_TRUE(Opponent().speedTable.empty());

    // Once the table's texts are marked, only a read-out that takes them shows the mark.
    for (std::string& text : texts) {
        text.insert(0, "#");
    }
    RunFrames();
    const std::string& shown = Singleton<CoreDrivingUI>::Instance()->SpeedText->GetText();
    EXPECT_NE(shown, "#0");
    EXPECT_TRUE(std::ranges::find(texts, shown) != texts.end()) << shown << " is none of the table's texts";

    // It reads in the units of the car's top-speed stat, which it shows at the top speed that the garage gives.
    const Car& car = Player();
    const float share = glm::length(car.Velocity()) / car.settings.MaxSpeed;
    EXPECT_GT(share, 0.2f) << "two seconds after the start";
    EXPECT_NEAR(std::stof(shown.substr(1)), share * car.MetaMaxSpeed, 1) << "of " << car.MetaMaxSpeed;

    const Ref<Camera> camera = Player().camera.cam;
    ASSERT_TRUE(camera);
    EXPECT_TRUE(Player().camera.shadowVolume);
    EXPECT_EQ(Player().camera.shadowVolume, camera->GetNode().Get<ShadowVolume>());
    EXPECT_FALSE(Opponent().camera.shadowVolume);
}

// A slope's pull lets the car fly above the road for a moment, but its run keeps to the road as every peer's does.
TEST_F(CarInRace, ARunIsRecordedOnTheRoadBelowACarThatFlies) {
    constexpr float kLiftMetres = 6;
    constexpr float kSamplingSeconds = 0.3f;
    Start({.zone = MetaGame::Zone::Zone2});
    AwaitRaceSeconds(2);
    Car& car = Player();
    const auto samples = [&car] { return car.recorder->GetRecord().pos.size(); };

    // Just before the next sample, so that the car has had no time to come down.
    const size_t before = samples();
    RunUntil("a sample", [&] { return samples() > before; });
    RunSeconds(kSamplingSeconds - 3 * kFrameSeconds);
    ASSERT_EQ(samples(), before + 1);
    car.body->SetPosition(car.GetNode().Position() + kUp * kLiftMetres);
    RunUntil("the sample after the lift", [&] { return samples() > before + 1; }, 1);

    const Vec3 sample = car.recorder->GetRecord().pos.back();
    EXPECT_NEAR(sample.y, car.AntiStutter->Position().y, 0.5f);
    EXPECT_GT(car.GetNode().Position().y - sample.y, kLiftMetres / 2);
}

}  // namespace
}  // namespace vt

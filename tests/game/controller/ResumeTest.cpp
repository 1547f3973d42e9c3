/*
 * Checks when a device that returns from a pause takes over the profile that another one saved in
 * the meantime. The fixture plays both devices: it pauses this one, saves a changed copy under the
 * same id, moves the clock and resumes. The length of pause that counts depends on the platform:
 * 100 seconds are too short on Android but enough on iOS.
 */
#include <fmt/format.h>

#include "framework/compression/Compression.h"
#include "online/AWSServer.h"
#include "platform/core/json/Json.h"
#include "platform/device/Device.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

class Resume : public CloudTest {
protected:
    /// While this device is in the background, another one plays on and saves to the cloud.
    void PauseWhileAnotherDevicePlays(double seconds, const std::string& id, const std::string& name) {
        engine.SetFocused(false);
        engine.SetPaused(true);
        // What this device sends as it goes must arrive before the other's copy.
        RunOnline();

        const std::shared_ptr<GamePlayer> copy = GamePlayer::CreateNew();
        copy->CloudKitID = id;
        copy->Name = name;
        // The counter rises before it is used, so the copies carry 1100, 1200 and 1300 actions and
        // none lags behind the one saved before it.
        copy->ActionCounter = actions += 100;
        ResultOf<bool>(AWSServer::SaveProfile(id, 0, Compression::Compress(Json::Write(*copy)), [](bool) {}));

        AdvanceClock(seconds);
        engine.SetPaused(false);
        engine.SetFocused(true);
    }

    int64_t actions = 1000;
};

TEST_F(Resume, LooksForAnotherDevicesPlayOnlyAfterALongEnoughPause) {
    const std::shared_ptr<GamePlayer> player = PlayAs("ann");
    RunOnline();
    // The check that belongs to the login must be over, or its result could pass for that of a
    // resume.
    ASSERT_TRUE(player->CheckedCloudKit);

    struct Case {
        Device::Platform platform;
        double pausedSeconds;
        bool looks;
    };
    using enum Device::Platform;
    for (auto [platform, pausedSeconds, looks] :
         {Case{Android, 100, false}, Case{Android, 200, true}, Case{IOS, 100, true}}) {
        Device::Current().platform = platform;
        // The first and third cases share a name. By the third, the player bears the name from the
        // second, so a match still proves a fresh look.
        const std::string name = fmt::format("Played for {} s", pausedSeconds);
        PauseWhileAnotherDevicePlays(pausedSeconds, "ann", name);
        RunOnline(1);
        EXPECT_EQ(player->Name == name, looks) << pausedSeconds;
    }
}

}  // namespace
}  // namespace vt

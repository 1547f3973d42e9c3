/*
 * Starts the China edition against a local server and steps it in time with the network. RunOnline
 * lets the traffic settle before each frame, and Answer runs such a stretch before and after it
 * answers a dialog.
 */
#include "tests/support/CloudTest.h"

#include "desktop/Servers.h"
#include "platform/net/Traffic.h"

namespace vt {

CloudTest::CloudTest() : server({.folder = dataFolder.Path() / "server"}) {
    // The edition and the server are chosen before the game starts, because settings can be
    // overridden only until their first read.
    ChooseEdition(Edition::China);
    UseLocalServer(server);
    StartGame();
    cloud = Spawn("CloudKit: {}")->Get<CloudKit>();
    RunOnline();
}

void CloudTest::RunOnline(float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrameSeconds) {
        ASSERT_TRUE(Traffic::WaitUntilSettled(std::chrono::seconds(30)));
        RunFrames();
    }
}

void CloudTest::Answer(std::string_view choice, const std::optional<std::string>& typed) {
    RunOnline();
    phone.dialogs.Answer(choice, typed);
    RunOnline();
}

std::shared_ptr<GamePlayer> CloudTest::PlayAs(const std::string& id) {
    CloudKit::CN_LOGINID = id;
    return UseNewPlayer();
}

}  // namespace vt

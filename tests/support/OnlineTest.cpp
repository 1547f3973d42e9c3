/*
 * Points the client's settings at a local game server, then runs the game frame by frame in step
 * with its network traffic. Every wait here ends up in RunUntil, which counts virtual seconds and
 * lets traffic settle after each frame. OnlineTest adds a server and a player, and its requests
 * gather their replies while those frames run.
 */
#include "tests/support/OnlineTest.h"

#include "framework/settings/GameSettings.h"
#include "platform/net/Traffic.h"
#include "platform/scene/Time.h"
#include "social/PopupFriendList.h"

namespace vt {

void ConnectedGameTest::ConnectTo(GameServer::Ports ports) {
    // The asset and not the game's copy, which every return from the background replaces.
    GameSettings& settings = *Assets::Load<GameSettings>("GameSettings");
    settings.ServerAddress = settings.ServerAddressIAPDisabled = GameServer::kAddress;
    settings.HTTPServerAddress = fmt::format("http://{}:{}", GameServer::kAddress, ports.http);
    settings.HTTPServerAddressIAPDisabled = settings.HTTPServerAddress;
    settings.DiscoveryPort = ports.discovery;
    settings.LocalDiscoveryPort = settings.LocalWorkPort = 0;
    // Has to follow the edits above, since the game works on a copy of the asset and would
    // otherwise keep the old addresses.
    Game::ResetSettings();
}

// The condition is tested before the deadline, so one that the last frame fulfilled still counts,
// and one that holds already runs no frame.
bool ConnectedGameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (const float deadline = Time::RealNow() + seconds; !condition();) {
        if (Time::RealNow() >= deadline) {
            return false;
        }
        RunFrames();
        // Comes before the wait, so that whatever an override releases here has settled too when
        // the next frame starts.
        BeforeFrame();
        EXPECT_TRUE(Traffic::WaitUntilSettled(std::chrono::minutes(1)));
    }
    return true;
}

void ConnectedGameTest::RunFor(float seconds) {
    // This condition never holds, so running out of time is the normal end and the result says
    // nothing.
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool ConnectedGameTest::RunUntilConnected(float seconds) {
    return RunUntil([] { return Network().NetworkState() == MVNetwork::State::DISCOVERED; }, seconds);
}

// The folder is declared before the server, so it exists when the database is opened and outlives
// the server.
OnlineTest::OnlineTest() : server(serverFolder.Path() / "game.sqlite", {}) {
    ConnectTo(server.BoundPorts());
    BecomePlayer("ann");
}

void OnlineTest::BecomePlayer(const std::string& id) {
    player = UseNewPlayer();
    player->CloudKitID = id;
    player->Name = "Driver " + id;
    player->SetRace(0);
}

bool OnlineTest::Register() {
    PopupFriendList::UpdateOwnData();
    return RunUntil([this] { return player->AccessTokenConfirmed && !PopupFriendList::UpdatingOwnData(); }, 60);
}

std::vector<Bytes> OnlineTest::Ask(GameMessage::Type replyType,
                                   const std::function<GameMessage::Ptr(GameMessage&)>& build, size_t count,
                                   float seconds) {
    std::vector<Bytes> replies;
    const GameMessage::Ptr request = build(*GameMessage::Create(replyType, [&](ByteView reply) {
        replies.push_back(ToBytes(reply));
        return replies.size() == count;
    }));

    Network().SendMessage(request);
    std::ignore = RunUntil([&] { return replies.size() == count; }, seconds);
    // The reply callback refers to the local list, so the request must not outlive this call, even
    // when replies are still due.
    request->Cancel();
    return replies;
}

}  // namespace vt

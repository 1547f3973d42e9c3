/*
 * Brings the game up in stages: temporary storage, an engine with no servers, and then the
 * edition, the Game and a profile. UnstartedGameTest stops before the last three, so that a test
 * can change settings or storage first.
 */
#include "tests/support/GameTest.h"

#include "desktop/Servers.h"
#include "platform/core/date/WallClock.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"

namespace vt {

TemporaryStorage::TemporaryStorage() : storage(dataFolder.Path(), Content::GeneratedFolder() / "streaming") {}

UnstartedGameTest::UnstartedGameTest() {
    // A developer's own server may be listening on the standard port.
    UseNoServers();
}

void UnstartedGameTest::OverrideSetting(std::string_view field, std::string_view value) {
    Assets::Override("settings/GameSettings", field, value);
}

void UnstartedGameTest::ChooseEdition(Edition edition) {
    OverrideSetting("CNVersion", edition == Edition::China ? "true" : "false");
}

Game& UnstartedGameTest::StartGame() {
    return *Instantiate(Templates::Load("Game"))->Get<Game>();
}

std::shared_ptr<GamePlayer> UnstartedGameTest::UseNewPlayer() {
    Game::SetGamePlayer(GamePlayer::CreateNew());
    return Game::gamePlayer;
}

void UnstartedGameTest::AdvanceClock(TimeSpan span) {
    WallClock::Advance(span);
}

// The clock moves while the app is paused and no frame runs, so the game meets the whole jump at
// once on its return. Focus goes first and comes back last.
void UnstartedGameTest::PauseFor(double seconds) {
    engine.SetFocused(false);
    engine.SetPaused(true);
    AdvanceClock(seconds);
    engine.SetPaused(false);
    engine.SetFocused(true);
}

GameTest::GameTest(Edition edition) {
    // Has to come before StartGame, since an override must precede the first read of the settings.
    ChooseEdition(edition);
    game = StartGame();
    player = UseNewPlayer();
}

}  // namespace vt

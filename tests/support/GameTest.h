#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/storage/Storage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vt {

enum class Edition { Global, China };

/// A base class only so that the storage outlives the engine.
class TemporaryStorage {
protected:
    TemporaryStorage();

    TempFolder dataFolder;
    Storage storage;
};

/// An engine with empty storage, in which the game has not started. For tests of what is found at the start.
class UnstartedGameTest : protected TemporaryStorage, public EngineTest {
protected:
    UnstartedGameTest();

    /// Overrides a field of the settings asset, which may be a dotted path, with a YAML value.
    /// Only before the first read of Game::settings; afterwards, write to that.
    static void OverrideSetting(std::string_view field, std::string_view value);
    static void ChooseEdition(Edition edition);

    /// Creates the real Game from its template. There is no profile yet.
    static Game& StartGame();
    /// Makes a brand-new profile current. It is not saved at every change until it is assigned to the Game.
    static std::shared_ptr<GamePlayer> UseNewPlayer();

    /// Moves the device's clock, without running a frame.
    static void AdvanceClock(TimeSpan span);
    static void AdvanceClock(double seconds) { AdvanceClock(TimeSpan::FromSeconds(seconds)); }

    /// Sends the app to the background, and brings it back after a while.
    void PauseFor(double seconds);
};

/// The started game with its real settings and a new profile, on 13 January 2027 at noon, universal time.
/// The global edition speaks English, and the China edition Chinese.
class GameTest : public UnstartedGameTest {
protected:
    explicit GameTest(Edition edition = Edition::Global);

    Ref<Game> game;
    std::shared_ptr<GamePlayer> player;  ///< the current profile
};

class ChinaGameTest : public GameTest {
protected:
    ChinaGameTest() : GameTest(Edition::China) {}
};

}  // namespace vt

#include "tests/fuzz/FuzzWorld.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"

namespace vt {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// They live as long as the process, and end at its exit, so that whatever is still held then shows as a leak.
Storage* storage = nullptr;
Engine* engine = nullptr;
Game* game = nullptr;

std::filesystem::path NewFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velotrax-fuzz-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    return name;
}

void ShutDown() {
    game = nullptr;
    delete std::exchange(engine, nullptr);
    delete std::exchange(storage, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(FuzzWorld::Get().Folder(), ignored);
}

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld* world = new FuzzWorld();
    return *world;
}

FuzzWorld::FuzzWorld() : folder(NewFolder()) {
    // Hostile input is meant to be refused with a logged error, and printing every one would slow the search.
    Console::Redirect([](Console::Level, std::string_view) {});

    storage = new Storage(folder, Content::GeneratedFolder() / "streaming");
    engine = new Engine();
    SimulatedPhone::Install();
    TimeZone::UseFixed({});
    WallClock::UseVirtual(DateTime::FromParts({2027, 1, 13, 12}, DateKind::Universal));
    UseNoServers();

    game = Instantiate(Templates::Load("Game"))->Get<Game>().Get();
    Game::SetGamePlayer(GamePlayer::CreateNew());
    RunFrames(2);
    std::atexit(ShutDown);
}

Game& FuzzWorld::TheGame() {
    Get();
    return *game;
}

void FuzzWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->RunFrame(kFrameSeconds);
    }
}

void Refused(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception&) {
        // A refusal, which the game logs and survives.
    }
}

}  // namespace vt

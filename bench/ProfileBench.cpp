/*
 * Measures what a late-game profile costs: saving it with and without a change, and redrawing the
 * lobby after one. Both measurements build the same full garage. The first works without the
 * game's template, while the second loads the game and the lobby and lets them settle before
 * timing.
 */
#include "bench/Bench.h"
#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "framework/component/MPBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/settings/MetaGame.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartInstance.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/SceneLoad.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace vt::bench {
namespace {

constexpr int kCars = 66;
constexpr uint32_t kParts = 128;
constexpr int32_t kLateGameTrophies = 6000;
constexpr int kFramesBetweenRedraws = 4;  ///< the game objects to fewer
constexpr float kStartUpSeconds = 5;
constexpr float kFrameSeconds = 1.0f / 60;

std::shared_ptr<GamePlayer> FullGarage() {
    auto player = GamePlayer::CreateNew();
    for (int car = 0; car < kCars; ++car) {
        // The loop index is used directly as the card's enum value, so kCars must not exceed the
        // values that MetaGame has cards for.
        player->AddCard(std::make_shared<Card>(static_cast<MetaGame::ECard>(car)));
    }
    for (uint32_t id = 1; id <= kParts; ++id) {
        player->NParts.push_back(std::make_shared<PartInstance>(
            PartInstance{.ID = id, .DefID = "Turbo_T4_0A", .EMods = {"EnhanceGrip_2", "EnhanceDrift_1"}}));
        // Parts are dealt round the cards by remainder: part 65 goes to index 65, part 66 to index
        // 0 and part 128 to index 62. Indices 1 to 62 thus get two parts each and the other four
        // get one.
        player->Cards[id % kCars]->parts.push_back(id);
    }
    return player;
}

const Measurement saving([] {
    const TempFolder folder;
    const Storage storage(folder.Path() / "data", Content::GeneratedFolder() / "streaming");
    const Engine engine;
    SimulatedPhone::Install();
    // The Game template is not instantiated here, so the two tables are loaded by hand before the
    // player is built.
    Game::localization = Localization::LoadDefaultValues();
    Game::metaGame = MetaGame::LoadDefaultValues();

    const auto player = FullGarage();
    Report("profile_save_ms", 1e3 * MedianSeconds(200, [&] {
                                  // Changes the profile before each save, so that no timed save
                                  // finds it as the last one left it.
                                  ++player->SoftCurrency;
                                  player->Save();
                              }));
    // Runs after the changing saves, so the profile already matches what was last saved.
    Report("profile_unchanged_save_ms", 1e3 * MedianSeconds(200, [&] { player->Save(); }));
});

const Measurement lobbyRedraw([] {
    const TempFolder folder;
    const Storage storage(folder.Path() / "data", Content::GeneratedFolder() / "streaming");
    Engine engine;
    SimulatedPhone::Install();
    UseNoServers();
    Instantiate(Templates::Load("Game"));

    const auto player = FullGarage();
    player->Trophies = kLateGameTrophies;
    // Set before the lobby begins to load, so that the lobby starts with the full garage.
    Game::SetGamePlayer(player);
    SceneLoad::Begin(LoadingUI::kLobbyScene);
    // Runs frames until the engine's clock reaches 5 seconds, which keeps the loading out of the
    // timed calls.
    while (Time::Now() < kStartUpSeconds) {
        engine.RunFrame(kFrameSeconds);
    }

    // The game is one of the profile's views, so this includes a save, as well as the frames that lay the result out.
    Report("lobby_redraw_ms", 1e3 * MedianSeconds(200, [&] {
                                  // Each call needs a real change to show, or the views would be
                                  // given the same number again.
                                  ++player->SoftCurrency;
                                  MPBehaviour::NotifyChange(player);
                                  // The figure covers the notification and all four frames
                                  // together, not one frame.
                                  for (int frame = 0; frame < kFramesBetweenRedraws; ++frame) {
                                      engine.RunFrame(kFrameSeconds);
                                  }
                              }));
});

}  // namespace
}  // namespace vt::bench

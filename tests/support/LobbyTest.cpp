/*
 * Opens the real lobby scene for a test and reaches its nodes by path. NodeAt resolves the paths
 * for the checks and taps, and EnterLobby has to run before the lobby and swiper members are used.
 */
#include "tests/support/LobbyTest.h"

#include "framework/settings/LeagueProgress.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/profile/RaceCollection.h"
#include "platform/ui/graphics/Text.h"
#include "tools/playtest/Sight.h"

namespace vt {

LobbyTest::LobbyTest(Edition edition) : GameTest(edition) {
    player->RaceCollection->Reset();
    player->SoftCurrency = 0;
}

void LobbyTest::EnterLobby(std::string_view startPage) {
    Spawn("{name: MetaGame, use: scenes/MetaGame}");
    lobby = Singleton<MainUI>::Instance();
    swiper = HSnapSwiping::MainInstance();
    lobby->StartOnPage(startPage);
    RunSeconds(1);
    ASSERT_TRUE(SceneReadyMarker::IsSceneReady());
}

void LobbyTest::SetLeague(int number) const {
    // Leagues count from one, so number 1 reads entry 0, and a number outside the list throws. The
    // player gets exactly the trophies that the league requires.
    player->Trophies = static_cast<int32_t>(Game::leagueProgress->Leagues.at(number - 1)->TrophyReq);
}

void LobbyTest::Redraw() {
    MPBehaviour::NotifyChange(player);
    RunFrames(3);
}

// "Top/Card/Text" finds Top in the scene and then "Card/Text" below it. A path without a slash is
// the top node itself, and an unknown top gives null.
Ref<Node> LobbyTest::NodeAt(std::string_view path) {
    const size_t slash = path.find('/');
    const Ref<Node> top = Scene::Find(path.substr(0, slash));
    return !top || slash == std::string_view::npos ? top : top->Find(path.substr(slash + 1));
}

bool LobbyTest::IsShown(std::string_view path) {
    return NodeAt(path) && NodeAt(path)->IsActiveInTree();
}

std::string LobbyTest::TextAt(std::string_view path) {
    // The node must exist and carry a Text, whereas IsShown accepts a path that leads nowhere.
    return NodeAt(path)->Get<Text>()->GetText();
}

void LobbyTest::Tap(std::string_view path) {
    const Ref<Node> node = NodeAt(path);
    ASSERT_TRUE(node) << path;
    Tap(node);
}

void LobbyTest::Tap(Ref<Node> node) {
    const Aim aim = Aim::ToTap(*node);
    ASSERT_TRUE(aim) << node->Path() << " " << aim.obstacle;
    hand.Tap(aim.point);
    RunFrames();
}

}  // namespace vt

/*
 * Takes the game from one scene to another through the loading screen and checks where it arrives,
 * how long the screen stays and which loads are refused. Launch chooses the edition and then loads
 * the Loader scene, whose LoadingUI singleton runs the later loads. A scene that has been loaded
 * is not yet shown: the screen waits for the Ready flag of its SceneReadyMarker. The tests of the
 * tips need no load and work on the table of texts.
 */
#include "desktop/phone/SimulatedPhone.h"
#include "framework/localization/Localization.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/SceneReadyMarker.h"
#include "game/loading/TipSystem.h"
#include "game/profile/Card.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/content/SceneLoad.h"
#include "platform/ui/controls/Slider.h"
#include "tests/support/GameTest.h"

namespace vt {
namespace {

class Loader : public UnstartedGameTest {
protected:
    // Needs the singleton from the Loader scene, so it may be called only after Launch.
    static bool IsShown() { return Singleton<LoadingUI>::Instance()->GetNode().IsActive(); }

    // The edition comes first because it decides which scene follows the loader. Two seconds are
    // enough for the start and that first load to finish.
    void Launch(Edition edition = Edition::China) {
        ChooseEdition(edition);
        SceneLoad::Now("Loader");
        RunSeconds(2);
    }
};

TEST_F(Loader, TheChinaEditionStartsAtTheLogin) {
    Launch(Edition::China);
    EXPECT_EQ(Scene::Name(), "Login");
    EXPECT_EQ(Scene::FindAll<Game>().size(), 1);
    EXPECT_FALSE(SimulatedPhone::Install().native.loadingPage);
    EXPECT_FALSE(IsShown());
}

TEST_F(Loader, ANewPlayerElsewhereStartsInTheTutorial) {
    Launch(Edition::Global);
    EXPECT_EQ(Scene::Name(), "Scenes/Tutorial");
    EXPECT_EQ(LoadingUI::Mode, GameMode::TUTORIAL);
}

TEST_F(Loader, KeepsTheScreenUpAndTheCamerasOffUntilTheSceneIsReady) {
    Launch();
    const auto card = UseNewPlayer()->Cards.at(0);
    card->overrideParts = std::make_shared<std::vector<uint32_t>>();
    LoadingUI::Context = 1;

    int callbacks = 0;
    // A call in the right scene adds 1 and any other adds 100, so a sum of 1 proves a single call
    // at the right moment.
    LoadingUI::LoadLevel("Probes/Slow", {}, [&] { callbacks += Scene::Name() == "Probes/Slow" ? 1 : 100; });
    // A load is already running, so this one must be ignored. The callback and the final scene
    // still belong to the first.
    LoadingUI::LoadLevel("Login");
    // The leftovers of the last race are cleared by the call itself, before a frame has run.
    EXPECT_FALSE(card->overrideParts);
    EXPECT_FALSE(LoadingUI::Context.has_value());

    const Ref<Slider> bar = Singleton<LoadingUI>::Instance()->GetNode().GetInChildren<Slider>();
    for (int frame = 0; frame < 120; ++frame) {
        const float before = bar->Value();
        RunFrames();
        // The bar may pause but must never move backwards, not even when the load passes from one
        // stage to the next.
        ASSERT_GE(bar->Value(), before);
    }
    EXPECT_EQ(callbacks, 1);
    // The callback has run, so the scene is loaded, but its marker is not ready: the screen stays
    // up and no camera draws.
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(Camera::All().empty());

    Singleton<SceneReadyMarker>::Instance()->Ready = true;
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(Camera::Tagged("MainCamera"));
}

TEST_F(Loader, ALoadThatBeginsAsAnotherEndsIsSeenThrough) {
    Launch();
    LoadingUI::LoadLevel("Probes/Slow");
    RunSeconds(1);
    Singleton<SceneReadyMarker>::Instance()->Ready = true;
    // Two frames are enough for the first load to begin its end but not to complete it, and the
    // next load starts right there.
    RunFrames(2);

    LoadingUI::LoadLevel("Login");
    RunSeconds(2);
    EXPECT_EQ(Scene::Name(), "Login");
    EXPECT_FALSE(IsShown());
}

TEST_F(Loader, RefusesARaceWhileAnUpdateIsDue) {
    Launch();
    // Versions compare as text, so "9" lies ahead of any version that begins with a lower digit.
    Game::ForcedUpdateVersionCN = "9";
    LoadingUI::LoadLevel("Scenes/Tutorial");
    EXPECT_FALSE(IsShown());
}

TEST_F(Loader, LoadsDirectlyWhereThereIsNoLoader) {
    // The game starts without the Loader scene, so there is no loading screen to wait for and the
    // scene comes up within a few frames.
    StartGame();
    bool hasCalledBack = false;
    LoadingUI::LoadLevel("Probes/Slow", MetaGame::Zone::ZoneDeadline, [&] { hasCalledBack = true; });
    RunFrames(6);

    EXPECT_TRUE(hasCalledBack);
    EXPECT_EQ(Scene::Name(), "Probes/Slow");
    // The zone given to the load is remembered as the current one. This zone has a folder of its
    // own, while Zone4 lies among the common scenes.
    EXPECT_EQ(LoadingUI::SceneOf(LoadingUI::CurrentZone), "Deadline/ZoneDeadline");
    EXPECT_EQ(LoadingUI::SceneOf(MetaGame::Zone::Zone4), "Scenes/Zone4");
}

using Tips = ChinaGameTest;

TEST_F(Tips, ComeFromTheTableAndElseGiveThePublishersNotice) {
    using EKey = Localization::EKey;
    const std::string heading = Game::localization->Get(EKey::TIP, false);
    const std::string tip = TipSystem::GetTip();
    EXPECT_TRUE(tip.starts_with(heading) && tip.size() > heading.size()) << tip;

    // The table is copied before it is cut, so the original stays whole. With a single entry left
    // under the key there is no tip to choose, and the notice takes its place.
    auto table = std::make_shared<Localization>(*Game::localization);
    table->_Key.at(static_cast<size_t>(EKey::TIP))._L.resize(1);
    Game::localization = table;
    ExpectError("No tip to show");
    EXPECT_EQ(TipSystem::GetTip(), LoadingUI::ICPMessage());
    EXPECT_FALSE(LoadingUI::ICPMessage().empty());
}

}  // namespace
}  // namespace vt

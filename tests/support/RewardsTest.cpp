/*
 * Spawns the rewards scene, binds its top bar to the player and runs half a second before a test
 * begins. Lookups and taps go by node paths.
 */
#include "tests/support/RewardsTest.h"

#include "game/profile/GamePlayer.h"
#include "lobby/TopBarUI.h"
#include "platform/ui/graphics/Text.h"
#include "tools/playtest/Sight.h"

namespace vt {

RewardsTest::RewardsTest() {
    Spawn("{name: Rewards, use: scenes/Rewards}");
    player->HardCurrency = 100;
    player->SoftCurrency = 1000;

    bar = Singleton<TopBarUI>::Instance();
    bar->Assign(player);
    RunSeconds(0.5f);
}

// For "A/B/C", the scene is searched for "A", and "B/C" is then looked up below it. A path without
// a slash gives the top node itself.
Ref<Node> RewardsTest::NodeAt(std::string_view path) {
    const size_t slash = path.find('/');
    const Ref<Node> top = Scene::Find(path.substr(0, slash));
    return slash == std::string_view::npos ? top : top->Find(path.substr(slash + 1));
}

std::vector<std::string> RewardsTest::ToastTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : NodeAt("Toasts")->GetAllInChildren<Text>()) {
        texts.push_back(label->GetText());
    }
    return texts;
}

void RewardsTest::Tap(std::string_view path) {
    RunFrames();
    const Aim aim = Aim::ToTap(*NodeAt(path));
    // A failed assertion leaves only this method: nothing is tapped, but the test's body goes on.
    ASSERT_TRUE(aim) << path << " " << aim.obstacle;
    hand.Tap(aim.point);
}

}  // namespace vt

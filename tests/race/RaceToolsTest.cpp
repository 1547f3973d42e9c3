/*
 * Operates the debug-build screens by touch and key: one replays a stored pair of runs with chosen
 * options, the other swaps the car during a test drive. Each test brings up a race, works the page
 * through a simulated hand and then waits for the cars that result. The debug flag is set in the
 * fixture's constructor, before a race is started.
 */
#include "framework/settings/UserAdditionalData.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/profile/Card.h"
#include "online/messages/GameMessage.h"
#include "platform/core/json/Json.h"
#include "platform/core/text/Base64.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Rect.h"
#include "race/design/DDCarSelection.h"
#include "race/pairs/RaceRecordingItem.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RaceTest.h"
#include "tools/playtest/Hand.h"

namespace vt {
namespace {

class RaceTools : public RaceTest {
protected:
    RaceTools() { Device::Current().isDebugBuild = true; }

    void Tap(const Node& node) { hand.Tap(node.Get<Rect>()->ScreenBox().Center()); }

    Window window{{.kind = Window::Kind::Offscreen}};
    Hand hand{[this] { RunFrames(); }};
};

TEST_F(RaceTools, AStoredPairIsReplayedWithTheChosenSpeedAndSmoke) {
    Start();
    Drive();
    AwaitBooking();
    const CarRecordSave run = RecordedRun();
    player = UseNewPlayer();
    // The same run on both sides is enough here. Pairs are stored as Base64 text in a JSON list,
    // and one pair gives two rows.
    const Bytes pair = GameMessage::Create(GameMessage::Type::Ok)->RacePair(run, run, {})->Data;
    SettingsStore::SetString("RACEREPLAYLeague1_1", Json::Write(StringList{{ToBase64(pair)}}));

    RunFrames();
    LoadingUI::Mode = GameMode::RACEREPLAY;
    LoadingUI::LoadLevel("Scenes/Zone1", MetaGame::Zone::Zone1);
    RunSeconds(1);
    const Ref<Node> page = Scene::Find("RacePairs")->Find("Page");
    const auto rows = page->GetAllInChildren<RaceRecordingItem>();
    ASSERT_EQ(rows.size(), 2u);

    Tap(rows[0]->GetNode());
    Tap(*page->Find("Actions/Play"));
    EXPECT_TRUE(page->IsActiveInTree()) << "one run is no race";

    Tap(rows[1]->GetNode());
    Tap(rows[1]->GetNode());
    SaveShot(Graphics::Screenshot(), "race_pairs");
    for (const char* button : {"Options/Speed", "Options/LeftSmoke", "Actions/Play"}) {
        Tap(*page->Find(button));
    }
    // No car exists while the level loads, so playerCar is tested before Player() is used.
    RunUntil("the end", [] { return Race().playerCar && Player().FinishCompleted; }, 100);
    EXPECT_EQ(Time::Scale(), 1.25f);
    EXPECT_EQ(Player().uad->smoke, "Black");
    EXPECT_NE(Opponent().uad->skin, "");
}

TEST_F(RaceTools, WithoutAProfileAnyCarCanBeTried) {
    Game::gamePlayer.reset();
    Start();
    hand.Strike(Key::Backspace);
    RunFrames();

    const auto rows = Scene::FindAll<DDSelectCar>();
    ASSERT_EQ(rows.size(), 132u);
    SaveShot(Graphics::Screenshot(), "test_drive");
    const Ref<Car> first = Player();
    Tap(rows[3]->GetNode());
    // The old car's reference turns null when that car is destroyed; without this test the wait
    // could end on the car being replaced.
    RunUntil("the new car", [&] { return !first && Race().playerCar && Player().started; });
    EXPECT_EQ(Player().AssignedTo()->type, MetaGame::ECard{1});
    EXPECT_EQ(Player().AssignedTo()->level, 10);
}

}  // namespace
}  // namespace vt

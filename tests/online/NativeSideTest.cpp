/*
 * Exercises CloudKit's dealings with the phone: alerts, permissions, text sprites, power mode,
 * clipboard, adverts and the store. Calls that take time are routines; a test steps them by hand
 * or lets the engine run them, and answers the simulated dialogs in between. Several cases drop a
 * routine midway to see that what it held is free for the next.
 */
#include <gmock/gmock.h>

#include "online/network/MVNetwork.h"
#include "platform/core/date/TimeZone.h"
#include "platform/render/texture/Sprite.h"
#include "tests/support/CloudTest.h"

namespace vt {
namespace {

using NativeSide = CloudTest;

TEST_F(NativeSide, ASecondCloudKitGivesWay) {
    const Ref<Node> second = Spawn("CloudKit: {}");
    RunFrames();

    EXPECT_FALSE(second);
    EXPECT_EQ(CloudKit::Instance, cloud);
}

TEST_F(NativeSide, AnAlertHandsOutItsButtonAndWhatWasTyped) {
    std::string typed;
    Routine alert = CloudKit::SystemPopup({.ok = "Yes", .cancel = "No", .thirdChoice = "Maybe"},
                                          [&](const std::string& input, int) { typed = input; });
    alert.Step();
    alert.Step();
    EXPECT_TRUE(CloudKit::HasSystemPopup && CloudKit::CheckHasPopup());

    phone.dialogs.Answer("Maybe", "words");
    alert.RunToEnd();
    // The routine yields the button's index, 2 for the third choice, while the typed text arrives
    // through the callback.
    EXPECT_EQ(alert.Last<int>(), 2);
    EXPECT_EQ(typed, "words");
    EXPECT_FALSE(CloudKit::HasSystemPopup);
}

TEST_F(NativeSide, APermissionIsExplainedUntilItIsAccepted) {
    std::vector<bool> answers;
    const auto keep = [&](bool accepted) { answers.push_back(accepted); };

    // A scene may end with its alert still open.
    const RoutineHandle dropped = cloud->StartRoutine(CloudKit::PermissionLocationPopup(keep));
    RunFrames(3);
    // After this the acceptance that follows is neither reported nor remembered: the next popup
    // still asks.
    dropped.Stop();
    Answer("接受");

    for (const std::string_view choice : {"拒绝", "接受"}) {
        cloud->StartRoutine(CloudKit::PermissionLocationPopup(keep));
        Answer(choice);
    }
    // The location is accepted by now, so this reports true at once, without an alert. The storage
    // popup still waits for its own answer and adds nothing.
    cloud->StartRoutine(CloudKit::PermissionLocationPopup(keep));
    cloud->StartRoutine(CloudKit::PermissionStoragePopup(keep));

    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
    // The storage routine still holds a callback that writes to the local answers, so it is
    // stopped before they go.
    cloud->StopAllRoutines();
}

TEST_F(NativeSide, TextSpritesTakeTurns) {
    Routine first = CloudKit::GetTextTextureBox("First", "", 20, 120, 40, kWhite);
    Routine second = CloudKit::GetTextTexture("Second", "", kWhite);
    first.Step();
    second.Step();
    EXPECT_EQ(first.Last<Ref<Sprite>>().value()->Size(), Vec2(120, 40));
    EXPECT_FALSE(second.Last<Ref<Sprite>>());

    // Destroying the routine gives up its turn, although it was not run to the end.
    first = {};
    RunFrames();
    second.StepWhenDue();
    EXPECT_TRUE(second.Last<Ref<Sprite>>());
}

TEST_F(NativeSide, ThePowerModeMayBeTenSecondsOld) {
    EXPECT_FALSE(CloudKit::IsLowPowerMode(true));
    phone.native.isSavingPower = true;
    RunSeconds(9.9f);
    // True accepts a cached value: at 9.9 seconds it is still the old one, at 10.1 it is read
    // anew. False reads at once.
    EXPECT_FALSE(CloudKit::IsLowPowerMode(true));
    RunSeconds(0.2f);
    EXPECT_TRUE(CloudKit::IsLowPowerMode(true));

    phone.native.isSavingPower = false;
    EXPECT_FALSE(CloudKit::IsLowPowerMode(false));
}

TEST_F(NativeSide, ThePhoneConvertsTimesAndShowsOnlyOurLinksOfItsClipboard) {
    TimeZone::UseFixed(TimeSpan::FromHours(8));
    // Eight hours are 28,800 seconds.
    EXPECT_EQ(CloudKit::ConvertToLocalTimezone(100'000), 128'800);
    EXPECT_EQ(CloudKit::ConvertToUTC(128'800), 100'000);

    for (const auto& [copied, seen] : {std::pair{"velotrax://plt=1", "velotrax://plt=1"}, {"my password", ""}}) {
        CloudKit::ShareString("", copied, false, false);
        CloudKit::GetSchemaUrl();
        EXPECT_EQ(CloudKit::clipboard, seen);
    }
}

TEST_F(NativeSide, ADroppedTicketCheckMakesRoomForTheNext) {
    PlayAs("ann");
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();

    Routine first = CloudKit::CheckSupportTicket("7");
    // Step is true while the check goes on; a second check for the same ticket ends at its first
    // step.
    EXPECT_TRUE(first.Step());
    EXPECT_FALSE(CloudKit::CheckSupportTicket("7").Step());
    EXPECT_TRUE(network->HasMessageOfType(GameMessage::Type::SupportTicket));

    first = {};
    EXPECT_FALSE(network->HasMessageOfType(GameMessage::Type::SupportTicket));
    EXPECT_TRUE(CloudKit::CheckSupportTicket("7").Step());
}

TEST_F(NativeSide, AnAdvertRewardsOnlyWhoeverWatchesItToTheEnd) {
    std::shared_ptr<RewardedVideo> video;
    phone.adverts.Load({}, {.onLoaded = [](auto) {}, .onCached = [&](auto cached) { video = cached; }});
    RunFrames();

    std::string heard;
    const RewardedVideo::Listener listener{.onReward = [&](bool isValid) { heard += isValid ? "paid " : "void "; },
                                           .onClosed = [&] { heard += "closed; "; }};
    for (const std::string_view choice : {"Watch to the end", "Fail", "Cancel"}) {
        // One listener fills both parameters, yet each event is heard once. A failed advert gives
        // an invalid reward, a cancelled one none.
        video->Show(listener, listener);
        Answer(choice);
    }
    EXPECT_EQ(heard, "paid closed; void closed; closed; ");
}

TEST_F(NativeSide, TheStorePricesWhatIsListedAndReportsItsSales) {
    std::vector<StoreProduct> products;
    const auto sell = [&](const StoreProduct& sold) {
        products.push_back(sold);
        return true;
    };
    // The listing replaces products and a sale is appended, so index 0 is the listed gems and
    // index 1 the sale.
    phone.store.Open({{.id = "gems", .yuan = 30}}, {.onReady = [&](auto all) { products = all; }, .onPurchased = sell});
    RunFrames();
    phone.store.Promote("gems");
    Answer("Pay");

    EXPECT_EQ(products.at(0).metadata->priceText, "$4.99");
    EXPECT_NE(products.at(1).receipt, "");
}

}  // namespace
}  // namespace vt

/*
 * Exercises the daily challenge from its stored records up to its drawn screens. The data tests
 * start from a challenge that holds the player's record without a run and a rival's with one, then
 * check what arriving parts and standings change. The card tests add an offscreen window to that
 * fixture and judge single cards by their pixels. The screen tests enter the lobby instead, and
 * one of their helpers makes a single entry both the player's challenge and the page's current
 * one. Player, settings, news and page singletons are shared state, so each test sets what it
 * needs before calling the code that reads it.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "desktop/phone/SimulatedPhone.h"
#include "events/PopupSoloStage.h"
#include "events/SoloStageData.h"
#include "events/SoloStageUI.h"
#include "events/rooms/SpeedHunterOfferItem.h"
#include "framework/component/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/controller/RemoteSettings.h"
#include "game/profile/GamePlayer.h"
#include "lobby/navigation/LobbyPages.h"
#include "platform/render/Graphics.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/DailyStarsConfig.h"
#include "progress/DailyStarsData.h"
#include "progress/TaskSettings.h"
#include "progress/screens/DailyStarsHeaderItem.h"
#include "progress/screens/DailyStarsItemUI.h"
#include "progress/screens/DailyStarsOfferItem.h"
#include "progress/screens/PopupFirstWeek.h"
#include "social/ChallengePageUI.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/LobbyTest.h"

namespace vt {
namespace {

using testing::ElementsAre;

// Each call makes a new object, so a test can tell by comparing pointers whether a record was kept
// or replaced. Only the presence of the replay bytes matters here; their values are never played.
std::shared_ptr<DailyStarsRecord> Record(const std::string& id, float result, bool withRun) {
    auto record = std::make_shared<DailyStarsRecord>();
    record->UserID = id;
    record->Result = result;
    if (withRun) {
        record->ReplayData = {1, 2, 3};
    }
    return record;
}

class DailyStars : public GameTest {
protected:
    DailyStars() {
        player->CloudKitID = "me";
        // One entry must exist, because the test of an unjoined challenge reads the ID that the
        // first part writes into it.
        player->DailyStars = {std::make_shared<DailyStarsBaseData>()};
        challenge.ID = kToday;
        challenge.Records = {Record("me", 0, false), Record("ann", 31, true)};
    }

    // Challenge IDs are times in Unix seconds, so the challenge of the day before has an ID lower
    // by 86,400.
    static constexpr int64_t kToday = 1'800'000'000;
    DailyStarsData challenge;
};

class ChallengeScreens : public LobbyTest {
protected:
    /// The challenges page, showing a challenge of the player's that is open for another hour.
    Ref<DailyStarsHeaderItem> OpenChallenge() {
        player->CloudKitID = "me";
        SetLeague(3);
        // The ID is also the closing time in Unix seconds, so adding 3600 leaves the challenge
        // open for the hour.
        entry->ID = GamePlayer::Now().ToUnixSeconds() + 3600;
        player->DailyStars = {entry};
        // Both the player's list and the page's current challenge are set before the lobby is
        // entered, because the header asks for standings as soon as it shows. They share one
        // object, so a change made through entry is seen by both.
        ChallengePageUI::Current = entry;
        EnterLobby(LobbyPages::kChallenge);
        return Singleton<ChallengePageUI>::Instance()->DailyStarsHeaderItem;
    }

    /// The places that the rows show, from the top of the screen down.
    static std::vector<std::string> PlacesFromTheTop(const DailyStarsHeaderItem& header) {
        std::vector<Ref<DailyStarsItemUI>> rows;
        // The header may hold rows that are not on screen, and their positions would spoil the
        // order.
        std::ranges::copy_if(header.Items, std::back_inserter(rows),
                             [](const auto& row) { return row->GetNode().IsActiveInTree(); });
        // Screen y grows upwards, so the row with the greatest top edge comes first: tops at 500,
        // 400 and 300 are read in that order. Sorting by position rather than trusting the order
        // of Items is what makes this tell what the player sees.
        std::ranges::sort(rows, std::greater{},
                          [](const auto& row) { return row->GetNode().template Get<Rect>()->ScreenBox().max.y; });
        std::vector<std::string> places;
        std::ranges::transform(rows, std::back_inserter(places),
                               [](const auto& row) { return row->Number->GetText(); });
        return places;
    }

    const std::shared_ptr<DailyStarsBaseData> entry = std::make_shared<DailyStarsBaseData>();
};

/// The challenge cards, each alone on a black page, drawn.
class ChallengeCards : public DailyStars {
protected:
    // The doubled braces come out of the formatting as single ones, and only the lone pair takes
    // the file name. The card is a child of the black page, so a test that is done with it
    // destroys the card's parent.
    template <class Item>
    Ref<Item> Card(std::string_view file) {
        return Spawn(fmt::format(R"(
Canvas: {{}}
Image: {{color: "#000000"}}
children:
  - {{name: Card, use: {}, Rect: {{anchor: Center, size: [640, 264]}}}}
)",
                                 file))
            ->Find("Card")
            ->template Get<Item>();
    }

    /// Whether the card's rounded corners along its foot show the page behind it.
    testing::AssertionResult FootCornersAreClear(const Node& card) {
        // Reads what was drawn last, so the caller must have run frames since it changed the card.
        const Picture picture = Graphics::Screenshot();
        const Box2 box = card.Get<Rect>()->ScreenBox();
        const int foot = static_cast<int>(box.min.y) + 1;
        // Both columns lie one pixel inside the box, whose right edge is exclusive: a box from 100
        // to 740 is probed at 101 and 738. The first corner that is not black ends the check and
        // gives the failure message.
        for (const int x : {static_cast<int>(box.min.x) + 1, static_cast<int>(box.max.x) - 2}) {
            if (auto clear = Shows(picture, x, foot, "#000000"); !clear) {
                return clear;
            }
        }
        return testing::AssertionSuccess();
    }

    /// Whether two pictures of a card agree inside it, but for the soft edge of its rounded outline, which blends
    /// whatever lies under it.
    static testing::AssertionResult SameInside(const Node& card, const Picture& one, const Picture& other) {
        constexpr float kEdgePixels = 3;
        constexpr float kCornerPixels = 18;
        const Box2 box = card.Get<Rect>()->ScreenBox();
        for (int y = static_cast<int>(box.min.y + kEdgePixels); y < static_cast<int>(box.max.y - kEdgePixels); ++y) {
            for (int x = static_cast<int>(box.min.x + kEdgePixels); x < static_cast<int>(box.max.x - kEdgePixels);
                 ++x) {
                // Only pixels that are near a side and also near the top or foot are skipped. With
                // a left edge at 100, x = 110 is still compared halfway up the card, but not 10
                // pixels above its foot.
                const bool inCornerColumn = x < box.min.x + kCornerPixels || x > box.max.x - kCornerPixels;
                const bool inCornerRow = y < box.min.y + kCornerPixels || y > box.max.y - kCornerPixels;
                // Picture rows count from the top while screen y counts from the foot: in a
                // picture 480 high, y = 0 is row 479.
                const int row = one.height - 1 - y;
                if (!(inCornerColumn && inCornerRow) && one.At(x, row) != other.At(x, row)) {
                    return testing::AssertionFailure() << card.Path() << " differs at (" << x << ", " << y << ")";
                }
            }
        }
        return testing::AssertionSuccess();
    }

    // Gives the screenshots something to draw on without a visible window. As a member of the
    // derived fixture it is made after the player and challenge are set up, and is gone before
    // they are torn down.
    Window window{{.kind = Window::Kind::Offscreen}};
};

}  // namespace

TEST_F(DailyStars, APartOfAnotherChallengeGivesNoRecordAndChangesNothing) {
    // A part whose ID is a day older belongs to another challenge, so the caller gets null instead
    // of the record.
    EXPECT_EQ(challenge.TakePart(Record("bob", 40, true), kToday - 86'400), nullptr);
    const auto bob = Record("bob", 40, true);
    EXPECT_EQ(challenge.TakePart(bob, kToday), bob);

    // The end of the refresh skips the parts that gave nothing.
    challenge.TakeStandings({nullptr, bob});
    std::vector<std::string> ids;
    for (const auto& record : challenge.Records) {
        ids.push_back(record->UserID);
    }
    // Bob's record came once as a part and again in the standings, yet it is listed once. The two
    // records that the standings left out stay as well.
    EXPECT_THAT(ids, ElementsAre("me", "ann", "bob"));
}

TEST_F(DailyStars, AKeptRunGivesWayOnlyToANewTime) {
    struct Case {
        float result;
        bool withRun;
        bool replaces;
    };
    // Against a kept 31 with a run, a record without a run changes nothing if it repeats the 31 or
    // has no time (0). A 29 replaces it even before its run has come, and a record that brings a
    // run replaces it even at the same 31.
    for (const auto [result, withRun, replaces] :
         {Case{31, false, false}, Case{0, false, false}, Case{29, false, true}, Case{31, true, true}}) {
        // Every case works on its own copy with a fresh record, so a replacement in one case
        // cannot leak into the next.
        DailyStarsData day = challenge;
        day.Records = {Record("ann", 31, true)};
        const auto received = Record("ann", result, withRun);
        day.TakePart(received, kToday);
        EXPECT_EQ(day.Records.front() == received, replaces) << result << " " << withRun;
    }
}

TEST_F(DailyStars, TheFirstPartGivesAnUnjoinedChallengeItsId) {
    // Zero marks a challenge that has not been joined. The first part then gives its ID both to
    // this data and to the player's own entry, which would otherwise disagree.
    challenge.ID = 0;
    challenge.TakePart(Record("ann", 31, true), kToday);
    EXPECT_EQ(challenge.ID, kToday);
    EXPECT_EQ(player->DailyStars.front()->ID, kToday);
}

TEST_F(DailyStars, TheCommunityButtonOpensTheInvitationInTheNews) {
    constexpr std::string_view kInvitation =
        R"({"text":"Come and chat","url":"https://invite.chat.velotrax.invalid/velo","id":"7"})";
    struct Case {
        std::vector<std::string> news;
        std::optional<std::string> address;
    };
    // The news is searched as text rather than parsed as JSON. In the second case the first item's
    // address is passed over because only the other item names the invitation's host. The third
    // names the host but has no address to give. The last is not valid JSON and lacks the closing
    // quote, so its address runs to the end of the text.
    const Case cases[] = {
        {{}, std::nullopt},
        {{R"({"text":"A new car","url":"https://www.velotrax.invalid/cars"})", std::string(kInvitation)},
         "https://invite.chat.velotrax.invalid/velo"},
        {{"invite.chat.velotrax.invalid, but no address"}, std::nullopt},
        {{R"(invite.chat.velotrax.invalid url":"https://invite.chat.velotrax.invalid/last)"},
         "https://invite.chat.velotrax.invalid/last"},
    };
    for (const auto& [news, address] : cases) {
        Game::Tweets = news;
        EXPECT_EQ(DailyStarsHeaderItem::CommunityAddress(), address) << testing::PrintToString(news);
    }

    // The news still holds the last case's address, so this also shows that the setting wins over
    // the news in this version.
    Game::settings().CNVersion = true;
    EXPECT_EQ(DailyStarsHeaderItem::CommunityAddress(), Game::settings().Services.CommunityPageCN);
}

TEST_F(DailyStars, AnAddressThatIsNoWebPageIsNotOpened) {
    SimulatedPhone& phone = SimulatedPhone::Install();
    Game::Tweets = {R"({"host":"invite.chat.velotrax.invalid","url":"file:///etc/passwd","x":""})"};
    const std::optional<std::string> address = DailyStarsHeaderItem::CommunityAddress();
    // The address is found whatever its scheme; refusing it is left to OpenInBrowser.
    ASSERT_TRUE(address);

    Device::GetPhone().shell.OpenInBrowser(*address);
    EXPECT_EQ(phone.dialogs.Front(), nullptr);
    // Without this second call, the missing dialog above could also mean that the simulated phone
    // never shows one.
    Device::GetPhone().shell.OpenInBrowser("https://invite.chat.velotrax.invalid/velo");
    ASSERT_NE(phone.dialogs.Front(), nullptr);
    EXPECT_EQ(phone.dialogs.Front()->text, "https://invite.chat.velotrax.invalid/velo");
}

TEST_F(ChallengeCards, ALockThatStaysUnderTheWaitForAnAccountShowsNoneOfItsBanner) {
    // Unlocked before the account has come, a card keeps its lock under the word that it waits.
    const auto unlockWithoutAccount = [&](auto& card, const auto& config) {
        player->CloudKitID.clear();
        player->Trophies = 0;
        card.Assign(config);
        ASSERT_TRUE(card.Lock->IsActive());
        // The same card is assigned twice, first locked and then with plenty of trophies, because
        // the case under test is a lock left over from the first assignment.
        player->Trophies = 100'000;
        card.Assign(config);
        RunFrames(2);
        ASSERT_TRUE(card.NoConnection->IsActive());
        EXPECT_TRUE(FootCornersAreClear(card.GetNode())) << card.GetNode().Path();
        // Takes away the whole black page and not just the card, so that the next card stands
        // alone again.
        Destroy(card.GetNode().Parent());
        RunFrames();
    };
    unlockWithoutAccount(*Card<DailyStarsOfferItem>("screens/progress/daily_stars_card"),
                         Game::settings().DailyStarsConfig);
    unlockWithoutAccount(*Card<SpeedHunterOfferItem>("screens/events/rooms/room_card"),
                         Game::settings().SpeedHunterConfig);
}

TEST_F(ChallengeCards, ALockedCardShowsNothingOfWhatLiesUnderItsLock) {
    // The lock's words would otherwise stand over the card's own description and state.
    const auto lockHidesTheCard = [&](auto& card, const auto& config) {
        player->Trophies = 0;
        card.Assign(config);
        RunFrames(2);
        ASSERT_TRUE(card.Lock->IsActive());
        // The picture is taken with every part in place. Hiding all parts but the lock must then
        // leave the inside of the card unchanged, which proves that none of them showed through.
        const Picture locked = Graphics::Screenshot();

        for (Node* part : card.GetNode().Children()) {
            if (part != card.Lock.Get()) {
                part->SetActive(false);
            }
        }
        // The hidden parts leave the screen only when it is drawn again, so the second picture has
        // to wait for these frames.
        RunFrames(2);
        EXPECT_TRUE(SameInside(card.GetNode(), locked, Graphics::Screenshot()));
        Destroy(card.GetNode().Parent());
        RunFrames();
    };
    lockHidesTheCard(*Card<DailyStarsOfferItem>("screens/progress/daily_stars_card"),
                     Game::settings().DailyStarsConfig);
    lockHidesTheCard(*Card<SpeedHunterOfferItem>("screens/events/rooms/room_card"), Game::settings().SpeedHunterConfig);
}

TEST_F(ChallengeScreens, TheStagePopupOfAZoneWithoutGoalsAsksOnlyForTheFinish) {
    EnterLobby();
    const auto goal = Game::settings().DailyStarsConfig->DailyStarsGoalSettings.front();
    // A stage with a goal setting shows three rows, and one with a null setting shows one. The
    // fuller popup comes first, so rows left over from it would be counted in the second round.
    for (const auto& [reference, rows] : {std::pair{goal, 3}, std::pair{std::shared_ptr<DailyStarsGoalSetting>(), 1}}) {
        auto stage = std::make_shared<SoloStageData>();
        stage->ReferenceDS = reference;
        ShowPopup<PopupSoloStage>(stage);
        RunFrames();
        int shown = 0;
        for (const auto& row : Singleton<PopupSoloStage>::Instance()->items) {
            shown += row->GetNode().IsActiveInTree() ? 1 : 0;
        }
        EXPECT_EQ(shown, rows);
    }
}

TEST_F(ChallengeScreens, EveryGoToButtonLeadsToATargetAndTheChallengesOnesToTheirPage) {
    EnterLobby();
    for (const auto& type : TaskSettings::Current().TaskTypeSettings) {
        EXPECT_TRUE(TaskSettings::GoTo(type.GoToAction)) << type.GoToAction;
    }
    EXPECT_FALSE(TaskSettings::GoTo("GoTo_Nowhere"));

    for (const std::string_view target : {"GoTo_ChallengePage", "GoTo_DailyWarmup"}) {
        // Going back to the main page first keeps the second target from passing merely because
        // the first had already opened the challenge page.
        swiper->ScrollTo("MainPage");
        RunFrames(120);
        TaskSettings::GoTo(target);
        RunFrames(120);
        EXPECT_EQ(swiper->SnappedPageName(), "ChallengePage") << target;
    }
}

TEST_F(ChallengeScreens, TheRemoteSettingsOpenAnEventWeekInItsOwnPopup) {
    // The first week is long over, and the settings name the event week's event.
    player->ProfileCreation = GamePlayer::Now().AddDays(-30).ToBinary();
    SetLeague(4);
    // The value of MetaEventFix is itself JSON held in a string, which is why its quotes are
    // escaped.
    const std::string festival =
        R"({"MetaEventFix": "{\"ID\": \"Festival\", \"Start\": \"2027/1/1 0:0:0\", \"End\": \"2027/3/1 0:0:0\"}"})";
    // The settings are processed before the lobby is entered, so that the lobby's button for the
    // event exists by the time it is tapped.
    RemoteSettings::SaveAndProcess(festival, /*save=*/false);
    EnterLobby();
    ASSERT_EQ(player->FWMetaEvent, "Festival");

    Tap("MainPage/LeftBar/FirstWeek_Festival");
    RunFrames();
    EXPECT_TRUE(Singleton<PopupFirstWeek_Event>::Instance()->popup.canvas->IsShown());
    EXPECT_FALSE(Singleton<PopupFirstWeek>::Instance()->popup.canvas->IsShown());
}

TEST_F(ChallengeScreens, ARefreshAsksForARedrawUnlessTheStandingsAreStillComing) {
    // No server answers, so the request that the header starts when it shows stays under way.
    const Ref<DailyStarsHeaderItem> header = OpenChallenge();
    const Ref<ChallengePageUI> page = Singleton<ChallengePageUI>::Instance();
    ASSERT_TRUE(header->GetNode().IsActiveInTree());
    ASSERT_TRUE(header->mrm);

    // Each redraw of the header asks for the standings again, which moves the time of the last sending. Only the
    // redraw that the refresh itself may ask for is left to come.
    constexpr float kUpdateSeconds = 5;
    // The order matters: the first round needs the request that the header started itself, and the
    // second drops it by clearing mrm.
    for (const bool isUnderWay : {true, false}) {
        // Stops the page's own routines, which could otherwise send in the meantime and move the
        // time that is compared below. Waiting 6 seconds then puts the last sending safely beyond
        // the 5 second interval.
        page->StopAllRoutines();
        RunSeconds(kUpdateSeconds + 1);
        if (!isUnderWay) {
            header->mrm = nullptr;
        }
        header->GetDailyChallenge(entry->ToData(), kUpdateSeconds, /*autoRefresh=*/true);
        const float asked = DailyStarsHeaderItem::LastSending;
        ASSERT_EQ(asked, Time::RealNow()) << "past the interval, the refresh is sent";
        RunSeconds(3 * kUpdateSeconds);
        // An unchanged time means that no redraw came in the 15 seconds since. That is expected
        // only while the standings are still on their way.
        EXPECT_EQ(DailyStarsHeaderItem::LastSending == asked, isUnderWay) << isUnderWay;
    }
}

TEST_F(ChallengeScreens, NewStandingsReadInOrderFromTheTopWhenThePlayersOwnRecordIsKept) {
    const Ref<DailyStarsHeaderItem> header = OpenChallenge();
    const std::shared_ptr<DailyStarsData> challenge = entry->ToData();
    // Lower times rank higher, so the player starts first with 30.
    challenge->Records = {Record("me", 30, true), Record("ann", 31, true), Record("bob", 32, true)};
    header->ReAssign();
    RunFrames();
    ASSERT_THAT(PlacesFromTheTop(*header), ElementsAre("1", "2", "3"));

    // The others have raced faster since, and the server sends the player's own record without its run, so the
    // player's record object stays and the others' are new.
    const auto own = challenge->MyRecord();
    // The player's 30 comes without a run and repeats the kept time, so the kept record stays. The
    // rivals now have 28 and 29, which moves the player from first to third.
    challenge->TakeStandings({Record("ann", 28, true), Record("bob", 29, true), Record("me", 30, false)});
    ASSERT_EQ(challenge->MyRecord(), own);
    header->ReAssign();
    RunFrames();
    // The places read the same as before, but they now belong to other racers. Had the rows kept
    // their old positions, the screen would read 3, 1, 2 from the top.
    EXPECT_THAT(PlacesFromTheTop(*header), ElementsAre("1", "2", "3"));
    EXPECT_EQ(own->Place, 3);
}

}  // namespace vt

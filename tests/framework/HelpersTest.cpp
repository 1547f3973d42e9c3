/*
 * Checks formatting, touch input, the activity log, countdowns, localized labels and pooled list
 * rows, with the game fixture supplying the player and the clock. Moments are built from
 * GamePlayer::Now(), so expected texts depend on offsets and not on a date; the activity log is
 * the exception, as its day marks hold the date itself. Tests that depend on updates let frames or
 * seconds run between an action and its check. Several tests then use the same label, log or row
 * again, because state left over from the first use is what they look for.
 */
#include "framework/activitylog/CJLHHelper.h"
#include "framework/component/MPPoolPlaceholder.h"
#include "framework/localization/LocalizeText.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/CommingSoonOfferItem.h"
#include "framework/utilities/CountDownTimers.h"
#include "framework/utilities/CountdownUI.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/StringBuilderHelper.h"
#include "platform/device/StoreProduct.h"
#include "platform/input/Input.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Text.h"
#include "tests/support/GameTest.h"

namespace vt {

using Helpers = GameTest;

TEST_F(Helpers, WriteTimesInTheirTwoLargestUnits) {
    constexpr int kHour = 3600, kDay = 24 * kHour;
    const DateTime now = GamePlayer::Now();
    // Less than a minute left still reads as 1m, while an end that has passed gives an empty text.
    EXPECT_EQ(LHelp::FormatTimeLeft(now.AddSeconds(59)), "1m");
    EXPECT_EQ(LHelp::FormatTimeLeft(now.AddSeconds(-1)), "");
    EXPECT_EQ(LHelp::FormatTimeAgo(now.AddDays(-45)), ">30d");

    // The time passed is its two largest non-zero units, written together even where time left is spaced.
    const std::pair<double, const char*> passed[] = {
        {-kDay - 301, "1d5m"}, {-2 * kHour - 181, "2h3m"}, {-kHour - 1, "1h"}, {-62, "1m1s"}, {-1, ""}, {60, ""},
    };
    // The texts count one second less than the offset: 62 seconds ago reads 1m1s, and one second
    // ago is empty. A day and 301 seconds thus leaves 1d 0h 5m 0s, and the zero hours are skipped.
    // Beside an hour, seconds are not written. A moment still to come gives an empty text.
    for (const auto& [offset, text] : passed) {
        EXPECT_EQ(LHelp::FormatTimePassed(now.AddSeconds(offset)), text) << offset;
    }

    // A duration is the same however far the device's clock is off.
    Game::ServerTimeCorrection = 5 * kHour;
    EXPECT_EQ(LHelp::FormatTimeLeftStatic(3 * kHour + 59), "3h");
    // 90,061 seconds are 25h 1m 1s. This form lets the hours run past 24; the one below splits off
    // the day and then has no room for the minute.
    EXPECT_EQ(LHelp::FormatTimeLeftStatic(kDay + kHour + 61), "25h 1m");
    EXPECT_EQ(LHelp::FormatTimeLeftStaticDays(kDay + kHour + 61), "1d 1h");
}

TEST_F(Helpers, WriteNumbersAndHashTexts) {
    // Hundredths are rounded, so 65.129 ends in 13, but 59.999 stays at 99 and does not roll over
    // into the next minute.
    EXPECT_EQ(LHelp::FormatRaceTime(65.129f), "1:05,13");
    EXPECT_EQ(LHelp::FormatRaceTime(59.999f), "0:59,99");
    EXPECT_EQ(LHelp::FormatRaceTime(-2.5f), "<color=#FF0000>-0:02,50</color>");
    EXPECT_EQ(LHelp::FormatCurrency(0), "0");
    EXPECT_EQ(LHelp::FormatCurrency(-1234567), "-1,234,567");
    EXPECT_EQ(LHelp::DiscountedPrice({.metadata = {{.priceText = "¥30.00", .price = 30}}}, 0.5f), "¥15.00");
    EXPECT_EQ(StringBuilderHelper::Append("at ", 2, Vec2(1, 0)), R"(at 2{"x":1,"y":0})");

    // "a" changes only the even lane, from 5381 to (5381 × 33) xor 97 = 177604.
    EXPECT_EQ(LHelp::StringToHash(""), 371857150);
    // The even lane enters the sum unmultiplied, so exchanging its start value for 177604 moves
    // the hash by just that difference.
    EXPECT_EQ(LHelp::StringToHash("a"), 371857150 - 5381 + 177604);
}

TEST_F(Helpers, ThePointerDoesNotJumpToTheFingerThatStays) {
    Input::PressFinger({10, 10}, 0);
    Input::PressFinger({500, 10}, 1);
    RunFrames();
    EXPECT_EQ(LHelp::mousePosition().x, 10);

    // Only the finger at x 500 is still down now. The pointer keeps its last place, 10, until that
    // finger moves, and then takes over its position.
    Input::LiftFinger(0);
    RunFrames(2);
    EXPECT_EQ(LHelp::mousePosition().x, 10);
    Input::MoveFinger({40, 10}, 1);
    RunFrames();
    EXPECT_EQ(LHelp::mousePosition().x, 40);
}

TEST_F(Helpers, TheActivityLogCountsRepeatsAndMarksEveryNewDay) {
    player->cjlh.clear();
    // With the last entry at time 0, the first one logged falls on a new day and writes the day
    // mark.
    player->LastCJLHTime = 0;
    CJLHHelper::Log_RaceWon(*player);
    for (int i = 0; i < 10; ++i) {
        CJLHHelper::Log_RaceLost(*player);
    }
    CJLHHelper::Log_SpendIAP(*player, 6);
    CJLHHelper::Log_SpendIAP(*player);
    // 13 January 2027 is 27113, and 13 February 27213.
    EXPECT_EQ(player->cjlh, "SS(6)r10R\n(69e9)");

    AdvanceClock(TimeSpan::FromDays(31));
    Game::MaxCJLH = 10;
    CJLHHelper::Log_Fuse(*player);
    // The limit of 10 characters cuts the oldest end, even inside an entry: m, the line break, the
    // six characters of the mark and SS make ten, and the (6) of the older purchase is lost.
    EXPECT_EQ(player->cjlh, "m\n(6a4d)SS");
}

TEST_F(Helpers, ACountdownTicksAndSurvivesBeingRegisteredAgainFromItsEnd) {
    const Ref<CountdownUI> label = Spawn("use: widgets/countdown")->Get<CountdownUI>();
    label->Assign(GamePlayer::Now().AddSeconds(90));
    RunSeconds(10.5f);
    // 79.5 seconds are left, and the label rounds up to 80, which is 1m 20s.
    EXPECT_EQ(label->EndTimeText->GetText(), "Ends in 1m 20s");

    // Aimed at an end that has passed, it stops counting to the old one.
    label->CountdownEndDisplayType = ECountdownEndDisplayType::Zero;
    label->Assign(DateTime());
    RunSeconds(2);
    // Had the first countdown kept running, it would have written 1m 18s over the zero during
    // these two seconds.
    EXPECT_EQ(label->EndTimeText->GetText(), "Ends in 0m 0s");

    int ends = 0;
    // The end action registers the same label while its old registration is just finishing. If
    // cleaning up the old entry also removed the new one, the count would stop at 1.
    std::function<void()> again = [&] {
        CountDownTimers::Register(label, GamePlayer::Now().AddSeconds(1.5), [] {}, [&] { ++ends, again(); });
    };
    again();
    RunSeconds(7);
    // Exact rounds of 1.5 seconds would give four ends by second 6. Three fit ends that are
    // noticed about every two seconds.
    EXPECT_EQ(ends, 3);
}

TEST_F(Helpers, ALabelTakesItsKeyInAnyCaseAndTheLanguagesRules) {
    const Ref<Node> node = Spawn("{Text: {font: Heading}, LocalizeText: {StringKey: free}}");
    const Ref<Text> label = node->Get<Text>();
    EXPECT_EQ(label->GetText(), "Free");
    EXPECT_EQ(node->Get<LocalizeText>()->Key, Localization::EKey::FREE);

    // Both the language and the label's font are listed here, and the label then changes its
    // spacing and its slant.
    Game::settings().AsianFontUnfriendlyLanguages = {Lang::Arabic};
    Game::settings().AsianUnfriendlyFonts = {Font::Heading};
    Game::localization->currentLanguage = Lang::Arabic;
    node->Get<LocalizeText>()->Localize();
    EXPECT_LT(label->Style().lineSpacing, 0);
    EXPECT_EQ(label->Style().fontStyle, FontStyle::Italic);

    // The same label goes back to English, so its own style has to outlive the replacement and
    // cannot be derived from what Arabic left behind.
    Game::localization->currentLanguage = Lang::English;
    node->Get<LocalizeText>()->Localize();
    EXPECT_GT(label->Style().lineSpacing, 0);
    EXPECT_EQ(label->Style().font, Font::Heading);
    EXPECT_EQ(label->Style().fontStyle, FontStyle::Normal);
}

TEST_F(Helpers, OnlyPlaceholdersInSightBorrowRows) {
    const Ref<Node> root = Spawn(R"(
        children:
          - {name: Camera, Camera: {}}
          - name: Screen
            Canvas: {camera: Camera}
            MPBehaviour: {}
            children:
              - {name: Waiting, Rect: {}}
              - name: List
                Column: {}
                children:
                  - name: Model
                    use: screens/shop/offers/comming_soon_offer
                    CommingSoonOfferItem: {Template: true}
                    Rect: {height: 800}
                  - {name: Place, MPPoolPlaceholder: {}, Rect: {height: 800}}
    )");
    std::vector<Ref<CommingSoonOfferItem>> rows;
    std::vector<Ref<MPPoolPlaceholder>> places;
    // Rows and places live outside the lambda, so each call works on the pool that the call before
    // it left.
    const auto show = [&](std::vector<std::string> offers) {
        AssignSubPool(
            *root->GetInChildren<MPBehaviour>(), offers, rows, places,
            root->Find("Screen/List/Place")->Get<MPPoolPlaceholder>(), root->Find("Screen/Waiting"),
            [](CommingSoonOfferItem& row, std::string offer) { row.Assign(offer); }, 2, 0);
        RunFrames(3);
        return rows[0]->AssignedTo() + rows[1]->AssignedTo();
    };

    // Four offers share two rows, and those go to the first two places; c and d get none.
    EXPECT_EQ(show({"a", "b", "c", "d"}), "ab");
    // An empty list has to take the offers back from rows that already exist, not just stop
    // handing out new ones.
    EXPECT_EQ(show({}), "");
}

// While its row stands in for it, a placeholder waits outside the list, and keeps the canvas that it was enabled in.
TEST_F(Helpers, APlaceholderKeepsItsRowWhileItWaitsOutsideTheCanvas) {
    // Waiting stands beside the canvas here, not inside it as in the test before.
    const Ref<Node> root = Spawn(R"(
        children:
          - {name: Camera, Camera: {}}
          - {name: Waiting, Rect: {}}
          - name: Screen
            Canvas: {camera: Camera}
            MPBehaviour: {}
            children:
              - {name: Model, CommingSoonOfferItem: {Template: true}, Rect: {height: 800}}
              - {name: Place, MPPoolPlaceholder: {}, Rect: {height: 800}}
    )");
    std::vector<Ref<CommingSoonOfferItem>> rows;
    std::vector<Ref<MPPoolPlaceholder>> places;
    AssignSubPool(
        *root->GetInChildren<MPBehaviour>(), std::vector<std::string>{"a"}, rows, places,
        root->Find("Screen/Place")->Get<MPPoolPlaceholder>(), root->Find("Waiting"),
        [](CommingSoonOfferItem& row, std::string offer) { row.Assign(offer); }, 1, 0);

    std::string seen;
    // Reads the row after every frame, because a placeholder that gave its row back on leaving the
    // canvas could borrow it again a frame later. That would show as a gap, such as "a..a..",
    // which a single check at the end could miss.
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        seen += rows[0]->AssignedTo() + ".";
    }
    EXPECT_EQ(seen, "a.a.a.a.");
}

}  // namespace vt

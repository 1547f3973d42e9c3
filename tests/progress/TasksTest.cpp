/*
 * Checks the task lists from the engine up to the calendar: how reports become steps, how tiers
 * fold into one row, how claims pay and how days and weeks turn. Most tests put small definitions
 * into the current TaskSettings, let UpdateAll match the player's records to them, report steps
 * and read the outcome through Rows. That order matters, since a step reaches only records that an
 * update has bound. The shipped settings are used where the data itself, the token ladder or the
 * first week is under test.
 */
#include <gmock/gmock.h>

#include "events/MetaEvent.h"
#include "events/SpeedStakeEventConfig.h"
#include "events/StakeRecord.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "game/amounts/UniIDs.h"
#include "platform/core/Lists.h"
#include "platform/core/json/Json.h"
#include "platform/core/reflect/Enum.h"
#include "progress/QuestSettings.h"
#include "progress/TaskSettings.h"
#include "progress/TaskVersionIteration.h"
#include "progress/Tasks.h"
#include "progress/screens/PopupFirstWeek.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/ZonedGameTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using enum ETaskSeries;
using League = MetaGame::League;

constexpr TASK kRaces = TASK::PLAYLRAGUERACE;

std::shared_ptr<TaskDefinition> Task(std::string id, TASK type, int32_t steps, int32_t coins = 100) {
    const auto reward = UniAmount::Currency(UniIDs::SoftCurrency, coins);
    return std::make_shared<TaskDefinition>(std::move(id), type, steps, reward);
}

// Three tiers of one kind, listed with rising step counts. A single report advances the whole
// chain, because the tiers share their progress.
TaskDefinitions Chain(TASK type) {
    return {Task("five", type, 5), Task("ten", type, 10), Task("twenty", type, 20)};
}

/// A list as the player sees it: "ten 7/10", with "!" for a task to claim and "done" for a claimed one.
std::vector<std::string> Rows(const GamePlayer& player, ETaskSeries series, int32_t day = 0) {
    std::vector<std::string> rows;
    // The folded records hold one row for a chain, so tiers behind the current one do not appear.
    // Steps are printed as counted, even past the goal: seven races on a tier of five give "five
    // 7/5!".
    for (const auto& row : TaskSettings::GetTasks(player, series, day)->NewGetFoldedRecords(player, series, day)) {
        rows.push_back(row->IsClaimed(player) ? row->ID + " done"
                                              : fmt::format("{} {}/{}{}", row->ID, row->S, row->MaxStep(),
                                                            row->IsCanClaim(player) ? "!" : ""));
    }
    return rows;
}

void Claim(GamePlayer& player, ETaskSeries series, std::string_view id) {
    // The ID has to name a live record of day 0, because the result of the search is used at once.
    // In the main list a claimed tier leaves R for C and can no longer be found here.
    FindBy(TaskSettings::GetTasks(player, series, 0)->R, &NewTaskRecord::ID, id)->Claim(player, true);
}

class TaskEngine : public GameTest {
protected:
    // Replaces both lists and updates at once. Calling it again in mid-test plays a change of
    // configuration for a player who already has records.
    void Configure(TaskDefinitions daily, TaskDefinitions main) {
        settings.Daily = std::move(daily);
        settings.Main = std::move(main);
        TaskSettings::UpdateAll(player);
    }

    // Sends the main list through its stored form and back. The records that come back are new
    // objects and stay unbound until the next UpdateAll.
    void Reload() { player->NewTasksMain = Json::Read<std::shared_ptr<Tasks>>(Json::Write(*player->NewTasksMain)); }

    TaskSettings& settings = TaskSettings::Current();
};

class TaskCalendar : public ZonedGameTest {
protected:
    void UpdateAt(DateTime moment) {
        // The clock is set first because the update decides by the current time whether a day or
        // week has turned.
        SetClock(moment);
        TaskSettings::UpdateAll(player);
    }

    TaskSettings& settings = TaskSettings::Current();
};

INSTANTIATE_TEST_SUITE_P(Zones, TaskCalendar, kWestAndEast);

}  // namespace

TEST_F(TaskEngine, AChainSharesItsProgressAndShowsOneTierAtATime) {
    Configure({}, Chain(kRaces));
    // A report of zero steps, or of a kind that no task has, changes nothing, and the result says
    // so.
    EXPECT_FALSE(TaskSettings::IncreaseStep(player, kRaces, 0));
    EXPECT_FALSE(TaskSettings::IncreaseStep(player, TASK::MAX, 1));

    EXPECT_TRUE(TaskSettings::IncreaseStep(player, kRaces, 7));
    EXPECT_THAT(Rows(*player, Main), ElementsAre("five 7/5!"));
    EXPECT_TRUE(TaskSettings::HasBadge(player));

    Claim(*player, Main, "five");
    EXPECT_THAT(Rows(*player, Main), ElementsAre("ten 7/10"));
    EXPECT_FALSE(TaskSettings::HasBadge(player));
    // The claimed tier is stored by its ID alone in C, and its record is gone from R. The next
    // tier carries on with the same 7 steps instead of starting again.
    EXPECT_EQ(Json::Write(*player->NewTasksMain),
              R"({"Records":[],"C":["five"],"R":[{"L":0,"S":7,"ID":"ten"}],"E":0})");

    // A loaded record misses reports until the update has bound it.
    Reload();
    TaskSettings::IncreaseStep(player, kRaces, 1);
    Reload();
    TaskSettings::UpdateAll(player);
    TaskSettings::IncreaseStep(player, kRaces, 14);
    // The count is 7 + 14 = 21; the single step reported between the two reloads is not in it.
    EXPECT_THAT(Rows(*player, Main), ElementsAre("ten 21/10!"));

    // With 21 steps both "ten" and "twenty" are reached, and claiming the first brings up the
    // second within the same call, hence two rewards. The last tier then stays as a claimed row,
    // and a second call finds nothing.
    EXPECT_EQ(player->NewTasksMain->AllClaim(*player).size(), 2U);
    EXPECT_THAT(Rows(*player, Main), ElementsAre("twenty done"));
    EXPECT_TRUE(player->NewTasksMain->AllClaim(*player).empty());
}

TEST_F(TaskEngine, WhatThePlayerDoesAdvancesTheTasksOfItsKind) {
    Configure({Task("races", kRaces, 100), Task("coins", TASK::SPENDCOINS, 100), Task("gems", TASK::SPENDGEMS, 100),
               Task("refills", TASK::RECHARGEENERGY, 100), Task("chips", TASK::SPENDEVENT1, 100)},
              {});
    // Enough of each currency for the spending below: 30 of 50 coins, 20 of 50 gems and 4 of 10
    // chips.
    player->SoftCurrency = 50;
    player->HardCurrency = 50;
    player->Event1 = 10;

    // A won and a lost race count alike for this kind, which makes two.
    player->RaceWon(false, 0);
    player->RaceLost(0);
    UniAmount::Currency(UniIDs::SoftCurrency, 30).Spend();
    UniAmount::Currency(UniIDs::HardCurrency, 20).Spend();
    // Spending counts the amount, but a refill counts the occasion: five energy collected together
    // are one step.
    UniAmount::Currency(UniIDs::Energy, 5).Collect();
    StakeRecord::SpendBet(*player, 4);
    EXPECT_THAT(Rows(*player, Daily), testing::UnorderedElementsAre("races 2/100", "coins 30/100", "gems 20/100",
                                                                    "refills 1/100", "chips 4/100"));
}

TEST_F(TaskEngine, RowsRunFromClaimableThroughNearlyDoneToClaimed) {
    Configure({}, {Task("claimed", TASK::SPENDGEMS, 1), Task("nowhere", TASK::BUYINAUCTION, 10),
                   Task("far", TASK::SPENDCOINS, 100), Task("near", kRaces, 10), Task("ready", TASK::RECHARGEENERGY, 9),
                   Task("retired", TASK::OPENREDPACK_REMOVED, 20)});
    // Nine steps for each kind complete "claimed" and "ready", leave "near" one step short and put
    // "far" at 9 of 100.
    for (const auto& task : settings.Main) {
        TaskSettings::IncreaseStep(player, task->Type, 9);
    }
    Claim(*player, Main, "claimed");
    TaskSettings::IncreaseStep(player, TASK::OPENREDPACK_REMOVED, 11);

    // "retired" is full at 9 + 11 = 20 and yet has no "!", and "nowhere" at 9/10 stands below
    // "far" at 9/100. These two kinds sink beneath the other open tasks whatever their progress,
    // and only the claimed row comes later.
    EXPECT_THAT(Rows(*player, Main),
                ElementsAre("ready 9/9!", "near 9/10", "far 9/100", "retired 20/20", "nowhere 9/10", "claimed done"));
}

TEST_F(TaskEngine, ACountThatFallsBelowAClaimedTierSettles) {
    Configure({}, Chain(TASK::OWNCARSKINS));
    // This kind is not reported step by step: the update reads the count from the skins that the
    // player owns. Six are enough to claim the tier of five.
    player->Skins.resize(6);
    TaskSettings::UpdateAll(player);
    Claim(*player, Main, "five");

    player->Skins.resize(2);
    EXPECT_TRUE(TaskSettings::UpdateAll(player));
    // Two skins are fewer than the five already paid for, so the count rests at the claimed tier's
    // 5 rather than dropping to 2.
    EXPECT_THAT(Rows(*player, Main), ElementsAre("ten 5/10"));
    // The second update must find nothing to change. If the count swung between 2 and 5, every
    // update would report a change.
    EXPECT_FALSE(TaskSettings::UpdateAll(player));
}

TEST_F(TaskEngine, ListsFollowAChangedConfiguration) {
    Configure({}, {Task("gone", TASK::SPENDGEMS, 1), Task("ten", kRaces, 10)});
    TaskSettings::IncreaseStep(player, TASK::SPENDGEMS, 1);
    Claim(*player, Main, "gone");

    // The new lower tier parks a live record, which must still count each race once.
    Configure({}, Chain(kRaces));
    TaskSettings::IncreaseStep(player, kRaces, 1);
    TaskSettings::IncreaseStep(player, kRaces, 1);
    // The definition of "gone" has left the list, and its claim leaves the player's record with
    // it.
    EXPECT_TRUE(player->NewTasksMain->C.empty());
    // Two races give 2; a record that was bound twice would show 4.
    EXPECT_EQ(FindBy(player->NewTasksMain->R, &NewTaskRecord::ID, "ten")->S, 2);
}

TEST_F(TaskEngine, AllDailyTasksMeansThoseThatAreUnlocked) {
    // Fusing parts stays locked until the ninth league, which a new player has not reached.
    settings.TaskTypeSettings = {{TASK::FUSEPARTS, League::League9}};
    Configure({Task("all", TASK::COMPLETEALLDAILY, 1), Task("races", kRaces, 1), Task("gems", TASK::SPENDGEMS, 1),
               Task("locked", TASK::FUSEPARTS, 1)},
              {});
    TaskSettings::IncreaseStep(player, kRaces, 1);
    Claim(*player, Daily, "races");
    TaskSettings::IncreaseStep(player, TASK::SPENDGEMS, 1);
    TaskSettings::UpdateAll(player);

    // "all" is defined with 1 step but shows 2, the number of other tasks that are unlocked. The
    // claimed "races" and the merely finished "gems" both count towards it, while "locked" neither
    // counts nor has a row.
    EXPECT_THAT(Rows(*player, Daily), ElementsAre("all 2/2!", "gems 1/1!", "races done"));
}

TEST_F(TaskEngine, OnlyDailyCoinsScaleWithTheLeague) {
    settings.DailyPerLeagueCoinMultiplier = {1, 1.25f, 2.5f};
    // The factors run from the first league on, so the second league takes 1.25 and turns 100
    // coins into 125.
    EXPECT_EQ(Task("", kRaces, 1, 100)->GetReward(Daily, League::League2).amount, 125);
    // A league beyond the end of the list takes the last factor: 1 coin times 2.5 gives 2.5, which
    // is paid as 2.
    EXPECT_EQ(Task("", kRaces, 1, 1)->GetReward(Daily, League::League30).amount, 2);
    EXPECT_EQ(Task("", kRaces, 1, 100)->GetReward(Main, League::League2).amount, 100);
}

TEST_F(TaskEngine, ADefaultNameOfAnyLanguageIsNoChange) {
    player->Name = GamePlayer::GetDefaultName();
    Configure({}, {Task("name", TASK::CHANGEPLATE, 1)});
    for (const std::string& name : Game::localization->GetKey(Localization::EKey::DEFAULTPLAYERNAME)._L) {
        // A default name followed by a number is still a default name, in whichever language it
        // was given.
        player->Name = name + " 42";
        EXPECT_FALSE(TaskSettings::CHANGEPLATE(player)) << name;
    }

    player->Name = "Ada";
    EXPECT_TRUE(TaskSettings::CHANGEPLATE(player));
}

TEST_F(TaskEngine, TheEarlierFormKeepsItsClaimsAndProgressOnce) {
    // The lists are set without Configure, because its UpdateAll would touch the player's records
    // before the conversion is called.
    settings.Main = Chain(kRaces);
    settings.Main.push_back(Task("gems", TASK::SPENDGEMS, 1));
    // "unknown" has no definition, so the conversion has nothing to attach it to and leaves it
    // out.
    for (const char* id : {"five", "ten", "twenty", "unknown"}) {
        player->TasksMain->Records.push_back({.Type = kRaces, .League = League::League3, .Step = 7, .DefID = id});
    }
    player->TasksMain->Records.push_back({.Type = TASK::SPENDGEMS, .Claimed = true, .DefID = "gems"});
    player->TasksFirstWeek = {std::make_shared<Tasks>(), std::make_shared<Tasks>()};
    player->TasksFirstWeek[1]->Records = {{.Type = kRaces, .Step = 6, .DefID = "races"}};
    // With no week lists in the new form, the 6 steps seen on day 1 below can only have come from
    // the earlier one.
    player->NewTasksFirstWeek.clear();

    EXPECT_TRUE(TaskVersionIteration::TaskConversionStructure(*player));
    // A claimed record becomes an ID in C. Of the chain, "five" is finished and "ten" is the first
    // tier still open at 7 steps, so both are kept and "twenty" is not. The third league is stored
    // as 2, because leagues count from 0.
    EXPECT_EQ(Json::Write(*player->NewTasksMain),
              R"({"Records":[],"C":["gems"],"R":[{"L":2,"S":7,"ID":"five"},{"L":2,"S":7,"ID":"ten"}],"E":0})");
    EXPECT_THAT(Rows(*player, Week, 1), ElementsAre("races 6/15"));
    // A second call has nothing left to carry over and must not add the progress again.
    EXPECT_FALSE(TaskVersionIteration::TaskConversionStructure(*player));
}

TEST_F(TaskEngine, ALadderTierPaysOnceItsTokensAreThere) {
    using enum TaskSettings::TierClaim;
    const FWTierDefinition& first = *settings.FirstWeekSettings->Tiers.front();
    const int64_t before = player->GetCurrency(first.Reward.id);

    // Starts one token short, so that the single token added below shows that exactly the
    // requirement is enough.
    player->FWTokens = first.Requirement - 1;
    EXPECT_EQ(TaskSettings::ClaimFWTier(*player, 0), TooFewTokens);
    ++player->FWTokens;
    EXPECT_TRUE(TaskSettings::FWHasBadge(player, -1));
    EXPECT_EQ(TaskSettings::ClaimFWTier(*player, 0), Granted);
    EXPECT_EQ(TaskSettings::ClaimFWTier(*player, 0), AlreadyClaimed);
    // Three claims were made, but the balance has grown by one reward only.
    EXPECT_EQ(player->GetCurrency(first.Reward.id), before + first.Reward.amount);
    EXPECT_FALSE(TaskSettings::FWHasBadge(player, -1));
}

TEST(QuestTokens, FlyThickerThanOtherCurrencies) {
    struct Case {
        int32_t amount, icons;
    };
    // The icons grow far more slowly than the tokens, from 2 for one token to 15 for a thousand,
    // and zero tokens still give one icon.
    for (const auto [amount, icons] : {Case{1, 2}, Case{10, 4}, Case{100, 8}, Case{1000, 15}, Case{0, 1}}) {
        EXPECT_EQ(PopupFirstWeek::TokenIconCount(amount), icons) << amount << " tokens";
    }
}

TEST_F(TaskEngine, TheShippedListsAreSound) {
    // The lists are read as they were loaded; calling Configure first would replace the very data
    // that is under test.
    std::vector<TaskDefinitions> lists{settings.Daily, settings.Main, Game::settings().SpeedStakeEvent->Tasks};
    for (const Ref<QuestSettings> quest : {settings.FirstWeekSettings, settings.EventWeekSettings}) {
        int32_t tokens = 0;
        for (const TaskDayDefinition& day : quest->Tasks) {
            lists.push_back(day.Tasks);
            for (const auto& task : day.Tasks) {
                tokens += task->RewardToken;
            }
        }
        // All tasks together must give more tokens than the last tier asks for, so the ladder can
        // be finished without doing every task.
        EXPECT_GT(tokens, quest->Tiers.back()->Requirement) << quest->Name();
        Game::localization->Get(quest->NotFinishedToast);
    }

    for (const TaskDefinitions& list : lists) {
        for (const auto& task : list) {
            // The tier below is null for the first of a chain, and its steps must then merely
            // exceed 0. Later tiers must ask for more than the one before, or a chain would offer
            // a tier that is already passed.
            const auto tierBelow = TaskSettings::GetPreDefinition(list, task->ID, task->Type, Main);
            // Looking a task up by its kind, steps and ID has to lead back to the same object, so
            // two entries that agree in all three would fail here.
            EXPECT_EQ(TaskSettings::GetDefinition(list, task->Type, task->Steps, task->ID), task) << task->ToString();
            EXPECT_GT(task->Steps, tierBelow ? tierBelow->Steps : 0) << task->ToString();
            EXPECT_TRUE(task->Reward.type != UniAmount::Type::CURRENCY || GamePlayer::CheckCurrency(task->Reward.id));
            Game::localization->Get("TASKSNAME_" + EnumName(task->Type));
        }
    }
}

TEST_P(TaskCalendar, TheDayTurnsAtLocalMidnightAndNeverBack) {
    settings.Daily = {Task("races", kRaces, 5)};
    settings.Main = {Task("logins", TASK::LOGIN, 9)};
    UpdateAt(Local({2027, 2, 1, 9}));
    TaskSettings::IncreaseStep(player, kRaces, 2);
    // The event login counts once a day: true the first time, false for the rest of that day.
    EXPECT_TRUE(TaskSettings::EVENTLOGIN(player, EEventType::SpeedStake));

    UpdateAt(Local({2027, 2, 1, 23, 59, 59}));
    EXPECT_THAT(Rows(*player, Daily), ElementsAre("races 2/5"));
    EXPECT_FALSE(TaskSettings::EVENTLOGIN(player, EEventType::SpeedStake));

    UpdateAt(Local({2027, 2, 2, 0, 0, 1}));
    EXPECT_THAT(Rows(*player, Daily), ElementsAre("races 0/5"));
    EXPECT_TRUE(TaskSettings::EVENTLOGIN(player, EEventType::SpeedStake));
    TaskSettings::IncreaseStep(player, kRaces, 1);

    // The clock goes back to a day that is already over. The login must not count again, and the
    // step made on 2 February must survive, as the next update shows.
    UpdateAt(Local({2027, 2, 1, 12}));
    EXPECT_FALSE(TaskSettings::EVENTLOGIN(player, EEventType::SpeedStake));
    UpdateAt(Local({2027, 2, 2, 12}));
    EXPECT_THAT(Rows(*player, Daily), ElementsAre("races 1/5"));
    // Two different days were reached, so there are two logins; going back and forth between them
    // adds none.
    EXPECT_THAT(Rows(*player, Main), ElementsAre("logins 2/9"));
}

TEST_P(TaskCalendar, TheFirstWeekRunsFromTheProfilesCreationAndGivesWayToAnEventWeek) {
    player->ProfileCreation = Local({2027, 2, 1, 10}).ToBinary();
    player->_HighestLeague = settings.UnlockLeagueFW;
    Game::MEvent =
        std::make_shared<MetaEvent>(settings.EventWeekSettings->MetaEvent, "2027/2/1 0:0:0", "2027/3/9 0:0:0");
    UpdateAt(Local({2027, 2, 1, 10}));
    // Fifteen races on day 0 also fill the task of day 1, whose goal is 15.
    TaskSettings::IncreaseStep(player, kRaces, 15);
    player->FWTokens = 50;
    EXPECT_TRUE(TaskSettings::FWHasBadge(player, 1)) << "days to come gather progress";

    struct Case {
        CalendarParts now;
        int32_t day;
        bool isAvailable;
    };
    // For a profile created at 10:00, day 1 begins at 18:00 local time on the same date. Setting
    // the clock back to 11:00 does not bring day 0 back. The day number stops at 6, and the week
    // itself ends at 18:00 on 8 February.
    for (const auto& [now, day, isAvailable] :
         {Case{{2027, 2, 1, 17, 59}, 0, true}, Case{{2027, 2, 1, 18}, 1, true}, Case{{2027, 2, 1, 11}, 1, true},
          Case{{2027, 2, 8, 17, 59}, 6, true}, Case{{2027, 2, 8, 18}, 6, false}, Case{{2027, 2, 9, 18}, 6, false}}) {
        UpdateAt(Local(now));
        player->AddActionCounter(1);  // The player's clock never returns to before an action.
        EXPECT_EQ(TaskSettings::GetFWDay(player), day) << now.day << " " << now.hour;
        EXPECT_EQ(TaskSettings::ISFWAvailable(player), isAvailable) << now.day << " " << now.hour;
    }

    UpdateAt(Local({2027, 2, 9, 19}));
    // The first week is over and the event is running, so this update starts the event's week with
    // its own settings. Its tokens and steps begin at zero: the 50 tokens and 15 races from before
    // are not carried over.
    EXPECT_EQ(settings.GetCurrentQuestSettings(*player), settings.EventWeekSettings);
    EXPECT_EQ(TaskSettings::GetFWEndtime(player), Local({2027, 2, 17, 19}));
    EXPECT_EQ(player->FWTokens, 0);
    EXPECT_THAT(Rows(*player, Week, 0), testing::Contains("races 0/10"));

    // The event window is open until 9 March, so it is the week already spent, not the window,
    // that makes this unavailable.
    UpdateAt(Local({2027, 3, 1}));
    EXPECT_FALSE(TaskSettings::ISFWAvailable(player)) << "one event gives one week";
}

TEST_P(TaskCalendar, AnEventWindowIsUniversalAndExcludesItsBounds) {
    // The start names no offset and is read as universal time. The end is 08:00 at eight hours
    // ahead, which is midnight universal time on 2 February.
    const MetaEvent event{"", "2027/2/1 0:0:0", "2027-02-02T08:00:00+08:00"};
    // The first and last moments are the bounds themselves and lie outside; one second inside
    // either bound the event is active.
    for (const auto& [now, isActive] : {std::pair{Universal({2027, 2, 1}), false},
                                        {Universal({2027, 2, 1, 0, 0, 1}), true},
                                        {Universal({2027, 2, 1, 23, 59, 59}), true},
                                        {Universal({2027, 2, 2}), false}}) {
        SetClock(now);
        EXPECT_EQ(event.IsActive(), isActive);
    }

    // A bound that cannot be read is never reached, and the log says which.
    ExpectError(R"(The event window "Fair" has no start that can be read: "soon")");
    ExpectError(R"(The event window "Fair" has no end that can be read: "")");
    EXPECT_FALSE((MetaEvent{"Fair", "soon", event.End}).IsActive());
    // The clock still stands at the moment that closed the event above. With an end that is never
    // reached, the same moment is inside the window.
    EXPECT_TRUE((MetaEvent{"Fair", event.Start, ""}).IsActive());
}

}  // namespace vt

/*
 * Performs deeds and races as a player would and checks which daily tasks they advance, and by how
 * much. The fixture swaps the configured daily tasks for one long task of each reported kind, and
 * the tests then compare the full list of tasks that moved, so a report that reaches a wrong task
 * fails just as a missing one does. Tests that try several cases take a new player for each and
 * must call UpdateAll again, because the records belong to the player.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "car/stats/CarConfig.h"
#include "events/SpeedHunterData.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/profile/Card.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartsConfig.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Enum.h"
#include "progress/DailyStarsBaseData.h"
#include "progress/TaskSettings.h"
#include "progress/Tasks.h"
#include "shop/DailyDealsConfig.h"
#include "shop/IdleConfig.h"
#include "shop/IdleState.h"
#include "shop/purchases/IAPImplementation.h"
#include "tests/support/RaceTest.h"

namespace vt {
namespace {

using Type = MetaGame::Type;

// The enum names in this list become the task IDs, and their order is the order in which Advanced
// lists the tasks that moved.
constexpr std::array kReported{TASK::COLLECTIDLEREWARDS, TASK::PURCHASEDAILYDEAL, TASK::OWNPARTS,
                               TASK::GETPARTSTIER1,      TASK::GETPARTSTIER2,     TASK::GETPARTSTIER3,
                               TASK::GETPARTSTIER4,      TASK::PLAYTIMECHALLENGE, TASK::PLAYDAILYWARMUP,
                               TASK::WINWITHSUPERCAR,    TASK::WINWITHMUSCLECAR,  TASK::WINWITHSTREETCAR,
                               TASK::WINWITHOFFROADCAR};

/// A daily task of every kind that the game reports, so that each deed can be seen to count where it should and
/// nowhere else.
class TaskReports : public RaceTest {
protected:
    // The settings are changed before UpdateAll, which gives the player records for the new
    // definitions. Clearing TaskTypeSettings takes away the league locks, so a new player has
    // every task from the start.
    TaskReports() {
        TaskSettings& settings = TaskSettings::Current();
        settings.TaskTypeSettings.clear();
        settings.Daily.clear();
        for (const TASK type : kReported) {
            const auto reward = UniAmount::Currency(UniIDs::SoftCurrency, 10);
            // A hundred steps are more than any deed here brings, so no task fills up and the step
            // counts stay plain to read.
            settings.Daily.push_back(std::make_shared<TaskDefinition>(EnumName(type), type, 100, reward));
        }
        TaskSettings::UpdateAll(player);
    }

    /// The steps of each task that has any, as "OWNPARTS 2".
    std::vector<std::string> Advanced() const {
        std::vector<std::string> advanced;
        for (const auto& record : TaskSettings::GetTasks(*player, ETaskSeries::Daily, 0)->R) {
            // Only tasks that moved are kept, so comparing the whole result also proves that the
            // others stood still.
            if (record->S > 0) {
                advanced.push_back(fmt::format("{} {}", record->ID, record->S));
            }
        }
        return advanced;
    }

    // Tries the cards from value 0 up to, but not including, COMINGSOON and returns the first of
    // the wanted class. A class without a car throws, which fails the test at its cause.
    static MetaGame::ECard FirstCarOf(Type type) {
        for (int32_t value = 0; value < static_cast<int32_t>(MetaGame::ECard::COMINGSOON); ++value) {
            const auto car = static_cast<MetaGame::ECard>(value);
            if (CarConfig::GetCardSafe(car)->Type == type) {
                return car;
            }
        }
        throw std::logic_error("no car of the class");
    }
};

}  // namespace

TEST_F(TaskReports, DeedsOutsideRacesAdvanceTheirOwnTasks) {
    const IdleConfig& idle = *Game::settings().IdleConfig;
    const auto deal = Game::settings().DailyDealsConfig->Daily.back();
    const auto part = [](std::string_view id) { return UniAmount::Make(UniAmount::Type::PART, id, 1); };
    const PartDefinition& partKind = *Game::settings().PartsConfig->Set.front();
    const std::string partId = partKind.Name();
    // Rarity counts from 0 and the task names from 1, so a part of rarity 0 belongs to
    // GETPARTSTIER1.
    const std::string byRarity = fmt::format("GETPARTSTIER{} 2", static_cast<int>(partKind.Rarity) + 1);

    struct Case {
        const char* deed;
        std::function<void()> act;
        std::vector<std::string> advanced;
    };
    const Case cases[] = {
        {"collecting idle earnings, then a quick reward",
         [&] {
             player->Idle.front()->CollectRewards();
             player->Idle.front()->CollectQuickRewards();
         },
         {"COLLECTIDLEREWARDS 2"}},
        {"buying a daily deal",
         [&] { EXPECT_TRUE(Game::iap->ProcessPurchase({.id = deal->IAP.mainID()})); },
         {"PURCHASEDAILYDEAL 1"}},
        {"getting two parts, and one that no longer exists",
         [&] {
             part(partId).Collect();
             part(partId).Collect();
             // An ID that no part has must count for neither task, so both stay at 2 after three
             // Collect calls.
             part("GONE_PART").Collect();
         },
         {"OWNPARTS 2", byRarity}},
    };
    for (const Case& deed : cases) {
        player = UseNewPlayer();
        // The player needs the trophies of the league that unlocks idle earnings before UpdateIdle
        // runs, since the first deed then takes the front entry of player->Idle.
        player->Trophies = static_cast<int32_t>(Game::leagueProgress->GetSet(idle.UnlocksAt)->TrophyReq);
        TaskSettings::UpdateAll(player);
        idle.UpdateIdle(*player);
        deed.act();
        // The comparison is ordered, so OWNPARTS has to come before the tier task, as it does in
        // kReported.
        EXPECT_EQ(Advanced(), deed.advanced) << deed.deed;
    }
}

TEST_F(TaskReports, AWonLeagueRaceCountsForTheClassOfTheCar) {
    constexpr int kMostTries = 3;
    struct Case {
        Type type;
        const char* task;
    };
    for (const auto& [type, task] :
         {Case{Type::Super, "WINWITHSUPERCAR"}, Case{Type::Muscle, "WINWITHMUSCLECAR"},
          Case{Type::Street, "WINWITHSTREETCAR"}, Case{Type::Offroad, "WINWITHOFFROADCAR"}}) {
        player = UseNewPlayer();
        // One energy for each try, as a race costs one.
        player->Energy = kMostTries;
        TaskSettings::UpdateAll(player);
        const auto card = std::make_shared<Card>(FirstCarOf(type));
        player->AddCard(card);

        // A lost race counts for nothing, so the player races until one is won.
        int wins = 0;
        for (int race = 0; race < kMostTries && wins == 0; ++race) {
            // Each try gets its own race number, and with it another road and other traffic,
            // rather than the race that was just lost.
            player->SetRace(race);
            Start({.card = card});
            Drive();
            AwaitBooking();
            wins += Player().finished == 1 ? 1 : 0;
        }
        // Without a win the check below would say nothing about the class, so the test stops here.
        ASSERT_EQ(wins, 1) << EnumName(type);
        // The count is exactly 1 even when one or two lost races came before the win.
        EXPECT_THAT(Advanced(), testing::ElementsAre(fmt::format("{} 1", task))) << EnumName(type);
    }
}

TEST_F(TaskReports, AnEventRaceCountsOnlyTheFirstFinish) {
    const auto room = std::make_shared<SpeedHunterBaseData>();
    room->ID = "room";
    player->SpeedHunters = {room};
    player->DailyStars = {std::make_shared<DailyStarsBaseData>()};
    player->DailyStars.front()->ID = 1'799'900'000;
    player->CloudKitID = "me";  // The daily stars know the player by the account.

    // Each mode is raced twice in a row. The second finish of the same event must add nothing, so
    // both tasks end at 1 rather than 2.
    for (const GameMode mode :
         {GameMode::VSCHALLENGE, GameMode::VSCHALLENGE, GameMode::DAILYCHALLENGE, GameMode::DAILYCHALLENGE}) {
        Start({.mode = mode});
        Drive();
        AwaitBooking();
    }
    EXPECT_THAT(Advanced(), testing::UnorderedElementsAre("PLAYTIMECHALLENGE 1", "PLAYDAILYWARMUP 1"));
}

}  // namespace vt

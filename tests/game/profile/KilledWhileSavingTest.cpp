#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/Servers.h"
#include "desktop/phone/SimulatedPhone.h"
#include "events/EventStateFiles.h"
#include "events/VeloRankState.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/date/TimeZone.h"
#include "platform/core/date/WallClock.h"
#include "platform/core/log/Console.h"
#include "platform/core/system/Descriptor.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/content/Assets.h"
#include "platform/scene/content/Content.h"
#include "platform/scene/content/Templates.h"
#include "platform/storage/Storage.h"
#include "tests/support/DiskLimit.h"
#include "tests/support/TempFolder.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

/// Saved amounts lie far above what a new profile starts with, so that a profile made afresh is told apart.
constexpr int64_t kCoinsBase = 10'000'000;
constexpr std::string_view kWeekID = "week";

/// What the game writes, in the order in which one round of saving writes it.
enum Store { Profile, EventFile, LocalData, kStores };
constexpr std::array<std::string_view, kStores> kStoreNames{"profile", "event file", "local data"};

/// One line from the game to the test: either what it found at its start, or a write that has finished.
struct Report {
    bool isStart = false;
    std::array<int64_t, kStores> values{};  ///< at the start; 0 for nothing stored
    int errors = 0;                         ///< logged at the start
    Store store = Profile;                  ///< finished
    int64_t value = 0;                      ///< finished
};

/// The game as it starts on a data folder that it keeps: the storage, the controller and the stored profile.
class StartedGame {
public:
    explicit StartedGame(const fs::path& dataFolder)
        : storage(dataFolder, Content::GeneratedFolder() / "streaming"),
          engine({Content::SourceFolder() / "tests/content"}) {
        SimulatedPhone::Install();
        TimeZone::UseFixed({});
        WallClock::UseVirtual(DateTime::FromParts({2027, 1, 13, 12}, DateKind::Universal));
        UseNoServers();
        Assets::Override("settings/GameSettings", "CNVersion", "false");
        Instantiate(Templates::Load("Game"));
        Game::SetGamePlayer(GamePlayer::LoadOrCreate(std::string_view()));
    }

private:
    Storage storage;
    Engine engine;
};

int errorsLogged = 0;

void CountErrors(Console::Level level, std::string_view line) {
    // On a full disk a log file takes nothing either, and the line is lost as the game's own would be.
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    errorsLogged += level == Console::Level::Error ? 1 : 0;
}

std::array<int64_t, kStores> StoredValues() {
    const int64_t coins = Game::gamePlayer->SoftCurrency;
    const auto week = EventStateFiles("velorank_").Read<VeloRankState>(kWeekID);
    const auto local = LowImportantData::Load();
    return {coins >= kCoinsBase ? coins - kCoinsBase : 0, week ? int64_t{week->Week} : 0,
            int64_t{local->TotalRaceWins}};
}

/// Starts the game, says what it found, and then saves the profile, an event's file and the local data in turn,
/// each with a higher number, until it is killed. On a full disk, every write after the start fails.
[[noreturn]] void SaveUntilKilled(const fs::path& dataFolder, int reports, bool diskIsFull) {
    Console::Redirect(CountErrors);
    const StartedGame game(dataFolder);
    const auto say = [&](const Report& report) {
        if (write(reports, &report, sizeof report) != sizeof report) {
            std::_Exit(EXIT_FAILURE);
        }
    };

    const std::array<int64_t, kStores> found = StoredValues();
    say({.isStart = true, .values = found, .errors = errorsLogged});
    std::optional<DiskLimit> full;
    if (diskIsFull) {
        full.emplace(0);
    }

    VeloRankState week;
    week.ID = kWeekID;
    for (int64_t number = std::ranges::max(found) + 1;; ++number) {
        Game::gamePlayer->SetSoftCurrency(kCoinsBase + number);
        Game::gamePlayer->Save(true);
        say({.store = Profile, .value = number});

        week.Week = static_cast<uint32_t>(number);
        week.Save();
        say({.store = EventFile, .value = number});

        const auto local = LowImportantData::Load();
        local->TotalRaceWins = static_cast<int32_t>(number);
        local->Save();
        say({.store = LocalData, .value = number});
    }
}

/// A round starts the game, which checks what the last one left, and kills it at a moment of its saving.
class KilledWhileSaving {
public:
    /// The delay is from the moment that the game has started, and is long enough for some rounds of saving.
    void PlayRound(std::chrono::microseconds delay, bool diskIsFull = false) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const Descriptor listening(ends[0]);
        Descriptor speaking(ends[1]);

        const pid_t game = fork();
        if (game == 0) {
            // The copy of the test must never go back into it, or it would clean up the folder as the test ends.
            try {
                SaveUntilKilled(folder.Path() / "data", speaking.Number(), diskIsFull);
            } catch (...) {
                std::_Exit(EXIT_FAILURE);
            }
        }
        speaking.Close();

        Report start;
        ASSERT_EQ(read(listening.Number(), &start, sizeof start), ssize_t{sizeof start}) << "The game did not start";
        std::this_thread::sleep_for(delay);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "The game ended before it was killed";

        Judge(start);
        writing.fill(std::ranges::max(start.values) + 1);
        if (diskIsFull) {
            // Nothing reaches the disk, so the next start must find exactly what this one did.
            writing = saved;
            return;
        }

        Report finished;
        Store next = Profile;
        while (read(listening.Number(), &finished, sizeof finished) == ssize_t{sizeof finished}) {
            saved[finished.store] = finished.value;
            writing[finished.store] = finished.value + 1;
            next = static_cast<Store>((finished.store + 1) % kStores);
        }
        ++killedDuring[next];
    }

    std::array<int, kStores> killedDuring{};

private:
    /// Every store holds the last value whose write finished, or the one that was being written.
    void Judge(const Report& start) {
        EXPECT_EQ(start.errors, 0) << "The game found something damaged";
        for (int store = 0; store < kStores; ++store) {
            const int64_t held = start.values[store];
            EXPECT_TRUE(held == saved[store] || held == writing[store])
                << "The " << kStoreNames[store] << " holds " << held << ", not " << saved[store] << " or "
                << writing[store];
            saved[store] = held;
        }
    }

    TempFolder folder;
    std::array<int64_t, kStores> saved{};
    std::array<int64_t, kStores> writing{1, 1, 1};
};

/// VT_KILLS sets the number of kills, which is short by default.
int Kills() {
    const char* kills = std::getenv("VT_KILLS");
    return kills != nullptr ? std::atoi(kills) : 40;
}

TEST(KilledWhileSaving, TheGameStartsAgainWithWhatItLastSaved) {
    constexpr int kLongestDelayMicroseconds = 30'000;
    std::mt19937 random(18);
    std::uniform_int_distribution<int> delays(0, kLongestDelayMicroseconds);

    KilledWhileSaving rounds;
    for (int kill = 0; kill < Kills() && !testing::Test::HasFailure(); ++kill) {
        rounds.PlayRound(std::chrono::microseconds(delays(random)));
    }
    fmt::print("Killed while writing: {} {}, {} {}, {} {}\n", kStoreNames[Profile], rounds.killedDuring[Profile],
               kStoreNames[EventFile], rounds.killedDuring[EventFile], kStoreNames[LocalData],
               rounds.killedDuring[LocalData]);
}

TEST(KilledWhileSaving, AFullDiskLosesNothingStored) {
    KilledWhileSaving rounds;
    rounds.PlayRound(20ms);
    rounds.PlayRound(20ms, true);
    rounds.PlayRound(0ms);
}

}  // namespace
}  // namespace vt
